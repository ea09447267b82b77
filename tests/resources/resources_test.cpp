/*
 * Checks the resource table from resources::All() against the ids the code uses and against the
 * SVG drawings in the source tree's resources folder. The tests require that each named icon is
 * listed under its own name, that ids and names are unique and in range, that every listed drawing
 * exists at the size its kind requires, and that every drawing in the icons and bitmaps folders
 * belongs to an entry. FindIcon, SourcePath and DrawingSize are shared helpers, and DrawingSize
 * reads only the root svg tag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "agent/tray_icons.h"
#include "resources/resources.h"
#include "app/message_box_dlg.h"

namespace {

using resources::Kind;
using resources::Resource;

// A linear search that matches on both kind and id, so a bitmap with the same id is never
// returned; nullptr when no icon has that id.
const Resource* FindIcon(int id) {
  for (const Resource& r : resources::All()) {
    if (r.kind == Kind::Icon && r.id == id) return &r;
  }
  return nullptr;
}

// A source such as "icons/x.svg" becomes <QE_SOURCE_DIR>/resources/icons/x.svg on the build
// machine.
std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(QE_SOURCE_DIR) / "resources" / relative;
}

// The width and height an SVG drawing declares on its root element.
std::pair<int, int> DrawingSize(const std::filesystem::path& file) {
  // The whole file is read into one string; a missing or unreadable file gives an empty string and
  // so {0, 0}.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string svg = text.str();
  std::smatch root;
  // Only the first svg opening tag is searched, so sizes on nested elements are ignored; {0, 0}
  // makes any later size check fail.
  if (!std::regex_search(svg, root, std::regex("<svg[^>]*>"))) return {0, 0};
  const std::string tag = root.str();
  std::smatch width;
  std::smatch height;
  // Each pattern needs a space before the attribute and plain digits, so stroke-width="2" is not
  // taken for the width, and width="32px" gives {0, 0}.
  if (!std::regex_search(tag, width, std::regex(R"re( width="(\d+)")re")) ||
      !std::regex_search(tag, height, std::regex(R"re( height="(\d+)")re"))) {
    return {0, 0};
  }
  return {std::stoi(width[1]), std::stoi(height[1])};
}

TEST(Resources, EveryIconTheCodeNamesIsListedUnderItsName) {
  const struct {
    int id;
    const char* name;
  } named[] = {
      {IDI_GOOD, "IDI_GOOD"},
      {IDI_LOST, "IDI_LOST"},
      {IDI_NORMAL, "IDI_NORMAL"},
      {IDI_NOTEXIST, "IDI_NOTEXIST"},
      {IDI_WEPERROR, "IDI_WEPERROR"},
      {IDI_WEAK, "IDI_WEAK"},
      {IDB_RADIO_ON, "IDB_RADIO_ON"},
      {IDB_RADIO_OFF, "IDB_RADIO_OFF"},
      {CMessageBoxDlg::IDI_MESSAGE, "IDI_MESSAGE"},
  };
  // For each id the code names, the table must hold an icon with that id, spelled as the
  // identifier, and HasIcon must agree with FindIcon.
  for (const auto& icon : named) {
    const Resource* listed = FindIcon(icon.id);
    ASSERT_NE(listed, nullptr) << icon.name << " " << icon.id;
    EXPECT_STREQ(listed->name, icon.name) << icon.id;
    EXPECT_TRUE(resources::HasIcon(icon.id)) << icon.name;
  }
  // The tray icon id is checked only for presence, not for its name.
  EXPECT_TRUE(resources::HasIcon(static_cast<int>(kTrayIconId)));
}

TEST(Resources, IdsAndNamesAreUniqueAndTheProgramIconComesFirst) {
  std::set<std::pair<Kind, int>> ids;
  std::set<std::string> names;
  // Starts above every allowed id, so the first icon seen always lowers it.
  int firstIcon = 0x10000;
  for (const Resource& r : resources::All()) {
    // Uniqueness is per kind and id, so an icon and a bitmap may share a number, but names must
    // differ across both kinds.
    EXPECT_TRUE(ids.insert({r.kind, r.id}).second) << r.name << " " << r.id;
    EXPECT_TRUE(names.insert(r.name).second) << r.name;
    EXPECT_GT(r.id, 0) << r.name;
    EXPECT_LT(r.id, 0x10000) << r.name;
    if (r.kind == Kind::Icon) firstIcon = std::min(firstIcon, r.id);
  }
  // The file shows the icon of the lowest number.
  EXPECT_EQ(firstIcon, 128);
  // The lowest icon must be the one named IDR_MAINFRAME.
  EXPECT_STREQ(FindIcon(128)->name, "IDR_MAINFRAME");
}

TEST(Resources, EveryDrawingExistsAtTheSizeItIsDrawnFor) {
  for (const Resource& r : resources::All()) {
    const std::filesystem::path source = SourcePath(r.source);
    ASSERT_TRUE(std::filesystem::exists(source)) << r.name << ": " << source;
    // Every source, icon or bitmap, must be an SVG drawing.
    ASSERT_EQ(source.extension(), ".svg") << r.name;
    if (r.kind == Kind::Icon) {
      // Icons are drawn at 32 by 32; an optional small drawing beside it, a.svg giving a-16.svg,
      // must be 16 by 16.
      EXPECT_EQ(DrawingSize(source), std::make_pair(32, 32)) << source;
      std::filesystem::path small = source;
      small.replace_filename(source.stem().string() + "-16.svg");
      if (std::filesystem::exists(small)) {
        EXPECT_EQ(DrawingSize(small), std::make_pair(16, 16)) << small;
      }
    } else {
      // A bitmap is a strip of images side by side: 11 images of 16 by 24 make a drawing 176 wide
      // and 24 high.
      EXPECT_EQ(DrawingSize(source),
                std::make_pair(r.imageWidth * r.imageCount, r.imageHeight))
          << source;
    }
  }
}

TEST(Resources, EveryDrawingInTheFolderIsListed) {
  std::set<std::filesystem::path> listed;
  for (const Resource& r : resources::All()) listed.insert(SourcePath(r.source));
  for (const char* folder : {"icons", "bitmaps"}) {
    // Only the folder's top level is read; every file found must be the source of a listed
    // resource.
    for (const auto& entry : std::filesystem::directory_iterator(SourcePath(folder))) {
      std::filesystem::path drawing = entry.path();
      const std::string stem = drawing.stem().string();
      if (stem.ends_with("-16")) {
        // Drops the three characters "-16" and maps the file back to its main drawing, so a-16.svg
        // must be covered by a listed a.svg.
        drawing.replace_filename(stem.substr(0, stem.size() - 3) + ".svg");
      }
      EXPECT_TRUE(listed.contains(drawing)) << entry.path() << " belongs to no resource";
    }
  }
}

TEST(Resources, TheListImagesAreElevenImagesOfSixteenByTwentyFour) {
  // Id 258 is listed as a bitmap and not as an icon, and BitmapImages gives its strip geometry.
  EXPECT_TRUE(resources::HasBitmap(258));
  EXPECT_FALSE(resources::HasIcon(258));
  const auto strip = resources::BitmapImages(258);
  ASSERT_TRUE(strip.has_value());
  EXPECT_EQ(strip->imageWidth, 16);
  EXPECT_EQ(strip->imageHeight, 24);
  EXPECT_EQ(strip->imageCount, 11);
}

TEST(Resources, UnknownIdsAndTheWrongKindAreNotFound) {
  EXPECT_FALSE(resources::HasIcon(0));
  EXPECT_FALSE(resources::HasIcon(142));
  // Lookups respect the kind: an icon's id asked for as a bitmap is not found.
  EXPECT_FALSE(resources::HasBitmap(IDI_GOOD));
  EXPECT_FALSE(resources::BitmapImages(IDI_GOOD).has_value());
  EXPECT_FALSE(resources::BitmapImages(259).has_value());
}

}  // namespace
