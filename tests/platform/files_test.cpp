// The headless backend's file writes and moves, and the way from a
// library's code back to its Windows path.
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/headless/harness.h"
#include "platform/headless/path_map.h"
#include "platform/library.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  headless::Harness machine;
};

TEST_F(FilesTest, AFileIsWrittenWholeAndMovedOverAnother) {
  machine.WriteFile("C:\\readme.txt", "");
  EXPECT_TRUE(plat::CreateFolder("C:\\State"));
  // An existing folder, matched without regard to case, counts as success, but missing parent
  // folders are not made.
  EXPECT_TRUE(plat::CreateFolder("c:\\state")) << "a folder that exists already";
  EXPECT_FALSE(plat::CreateFolder("C:\\Missing\\State"));

  // 11 is the length of "new content".
  EXPECT_TRUE(plat::WriteNewFile("C:\\State\\a.new", "new content", 11));
  machine.WriteFile("C:\\State\\a", "old");
  // The destination matches "C:\\State\\a" without regard to case; its content is replaced and the
  // source removed, so a second move fails.
  EXPECT_TRUE(plat::MoveFileReplacing("C:\\State\\a.new", "C:\\STATE\\A"));
  EXPECT_EQ(machine.ReadFile("C:\\State\\a"), "new content");
  EXPECT_FALSE(plat::FileExists("C:\\State\\a.new"));
  EXPECT_FALSE(plat::MoveFileReplacing("C:\\State\\a.new", "C:\\State\\a"));
  EXPECT_FALSE(plat::WriteNewFile("C:\\Missing\\a", "x", 1));
}

TEST_F(FilesTest, ALibrarysCodeLeadsBackToItsWindowsPath) {
  const char* path = "C:\\Program Files\\Qentra\\DaZEDUD.dll";
  // The library is copied into the machine under a Windows path and loaded by a lower-case
  // spelling; ModulePathOf gives the path as copied, not as loaded, and an empty string for null.
  machine.CopyFile(QE_DAZEDUD_PATH, path);
  plat::Library library = plat::LoadDynamicLibrary("c:\\program files\\qentra\\dazedud.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(plat::ModulePathOf(plat::FindSymbol(library, "QEWL_Initial")), path);
  plat::FreeDynamicLibrary(library);
  EXPECT_EQ(plat::ModulePathOf(nullptr), "");

  const std::filesystem::path root = machine.FileRoot();
  // A path under the root's UNC folder maps to a UNC path; a path above the root has no Windows
  // path and gives an empty string.
  EXPECT_EQ(headless::WindowsPathOf(root, root / "UNC" / "server" / "share" / "f"),
            "\\\\server\\share\\f");
  EXPECT_EQ(headless::WindowsPathOf(root, root.parent_path()), "");
}

}  // namespace
