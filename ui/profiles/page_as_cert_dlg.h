// The authentication server (AS) certificate sub-tab of the WAPI page: the shared certificate
// page controls (cert_page_controls.h) under the AS certificate heading.
// A frameless child of the WAPI page's sub-page area.
//
// Browse replaces the page's installed certificate with a file's
// (cert_page.h); the host reads the chosen path and may show a stored one.
#pragma once

#include <string>

#include "platform/graphics.h"
#include "ui/profiles/cert_page.h"
#include "ui/profiles/cert_page_controls.h"
#include "ui/window/resize_dlg.h"

class CPageASCertDlg : public CPage<CPageASCertDlg> {
 public:
  enum {
    IDD = 194,
    IDC_HEADING = 1448,
  };

  CPageASCertDlg();

  // The path of the certificate file ("" for none): what a profile keeps.
  const std::string& Path() const { return m_texts.path; }
  // Shows a stored path with the texts of the installed certificate ("" empties the page).
  void ShowPath(const std::string& path);
  // The texts shown.
  const cert_page::Texts& Texts() const { return m_texts; }

 private:
  static const ui::Command<CPageASCertDlg> kCommands[];

  void OnInitPage() override;
  void OnBrowse();

  plat::Font m_font;
  cert_page::Texts m_texts;
};
