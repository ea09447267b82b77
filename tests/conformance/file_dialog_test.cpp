// The system's file dialogs: the path the user gives, nothing when they
// cancel, and the default extension added to a bare name.
#include "platform/file_dialog.h"

#include <string>

#include "platform/files.h"
#include "tests/conformance/conformance.h"

namespace qe::conformance {
namespace {

constexpr const char* kFolder = "C:\\qe-conformance";

class FileDialogTest : public Conformance {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::CreateFolder(kFolder));
    options.filters = {{"Profile files (*.prof)", "*.prof"}};
    options.defaultExtension = "prof";
    options.initialFolder = kFolder;
  }

  plat::FileDialogOptions options;
};

TEST_F(FileDialogTest, OpenGivesTheChosenExistingFile) {
  const std::string path = std::string(kFolder) + "\\home.prof";
  ASSERT_TRUE(plat::WriteNewFile(path.c_str(), "x", 1));
  ui->AnswerFileDialog(path);
  EXPECT_EQ(plat::ShowOpenFileDialog(options), path);
  ui->AnswerFileDialog(std::nullopt);
  EXPECT_EQ(plat::ShowOpenFileDialog(options), std::nullopt);
}

TEST_F(FileDialogTest, SaveAddsTheDefaultExtensionToABareName) {
  const std::string bare = std::string(kFolder) + "\\office";
  ui->AnswerFileDialog(bare);
  EXPECT_EQ(plat::ShowSaveFileDialog(options), bare + ".prof");
  ui->AnswerFileDialog(std::nullopt);
  EXPECT_EQ(plat::ShowSaveFileDialog(options), std::nullopt);
}

}  // namespace
}  // namespace qe::conformance
