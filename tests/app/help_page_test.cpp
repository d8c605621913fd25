// The help page and the README say only what the program has. The help page marks every menu
// item it names as <span class="menu">Menu &gt; Item</span> and every key of the editor window as
// <kbd>F5</kbd>; each marked path must lead through the command table's menus, and the keys named
// must be exactly the keys the editor window answers. Its table of contents reaches every
// section, the first-circuit walks keep to ten steps, the README's screenshot exists and its
// layout table names every folder of the source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_table.h"
#include "commands/editor_keys.h"
#include "editor/keyboard.h"
#include "platform/types.h"

namespace kel::testing {
namespace {

const std::filesystem::path kSource = KEL_SOURCE_DIR;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text of an HTML fragment: tags dropped, the entities the page uses decoded, runs of white
// space made one blank.
std::string plainText(const std::string& html) {
  std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
  const std::pair<const char*, const char*> entities[] = {
      {"&gt;", ">"}, {"&lt;", "<"}, {"&nbsp;", " "}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities)
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string(entity).size(), character);
  std::string collapsed;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  while (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// Every match of group 1 of `pattern` in `text`.
std::vector<std::string> allOf(const std::string& text, const std::string& pattern) {
  std::vector<std::string> found;
  const std::regex re(pattern);
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
    found.push_back((*it)[1].str());
  return found;
}

// A menu path "Menu > Submenu > Item": a row captioned with its first name (anywhere in the
// table: a bar menu, a pop-up's submenu or an item), each next name a child of the one before.
bool pathExists(const std::string& path) {
  std::vector<std::string> names;
  for (std::size_t from = 0;;) {
    const std::size_t at = path.find(" > ", from);
    names.push_back(path.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + 3;
  }
  const auto captioned = [](const CommandRow& row, const std::string& name) {
    return plainText(row.caption) == name;
  };
  for (const CommandRow& start : commandTable()) {
    if (!captioned(start, names[0])) continue;
    const CommandRow* at = &start;
    for (std::size_t n = 1; at != nullptr && n < names.size(); ++n) {
      const CommandRow* next = nullptr;
      for (const CommandRow& row : commandTable())
        if (at->id == std::string(row.parent) && captioned(row, names[n])) next = &row;
      at = next;
    }
    if (at != nullptr) return true;
  }
  return false;
}

// The key code of a key named in a <kbd>; 0 for a name the page should not use.
int keyCode(const std::string& name) {
  const std::pair<const char*, int> arrows[] = {{"&larr;", platform::kKeyLeft},
                                                {"&rarr;", platform::kKeyRight},
                                                {"&uarr;", platform::kKeyUp},
                                                {"&darr;", platform::kKeyDown}};
  for (const auto& [arrow, code] : arrows)
    if (name == arrow) return code;
  if (name.size() >= 2 && name[0] == 'F' &&
      name.find_first_not_of("0123456789", 1) == std::string::npos) {
    const int n = std::stoi(name.substr(1));
    if (n >= 1 && n <= 12) return platform::kKeyF1 + n - 1;
  }
  return 0;
}

class HelpPage : public ::testing::Test {
 protected:
  static std::string page() { return readFile(kSource / "resources" / "Kelvatra.html"); }
  // The part of the page from the anchor `name` to the next section heading.
  static std::string section(const std::string& name) {
    const std::string text = page();
    const std::size_t from = text.find("<a name=\"" + name + "\">");
    if (from == std::string::npos) return "";
    return text.substr(from, text.find("<h2>", from) - from);
  }
};

TEST_F(HelpPage, EveryMenuItemItNamesIsInTheCommandTable) {
  const std::vector<std::string> paths =
      allOf(page(), R"re(<span class="menu">([\s\S]*?)</span>)re");
  ASSERT_FALSE(paths.empty());
  for (const std::string& marked : paths) {
    const std::string path = plainText(marked);
    EXPECT_TRUE(pathExists(path)) << "the help page names \"" << path
                                  << "\", which no menu of the command table has";
  }
}

TEST_F(HelpPage, ItsKeyTableNamesExactlyTheKeysOfTheEditorWindow) {
  std::set<int> named;
  for (const std::string& name : allOf(page(), "<kbd>([^<]*)</kbd>")) {
    const int code = keyCode(name);
    EXPECT_NE(code, 0) << "<kbd>" << name << "</kbd> is no key of the editor window";
    named.insert(code);
  }
  const std::vector<int> answered = EditorKeyCodes();
  const std::set<int> keys(answered.begin(), answered.end());
  EXPECT_EQ(named, keys) << "a key is named that the editor does not answer, or the other way";
  // Each of them in the one table of keys and gestures.
  std::set<int> inTable;
  for (const std::string& name : allOf(section("keys-and-mouse"), "<kbd>([^<]*)</kbd>"))
    inTable.insert(keyCode(name));
  EXPECT_EQ(inTable, keys);
}

TEST_F(HelpPage, TheContentsReachEverySection) {
  const std::string text = page();
  const std::vector<std::string> links = allOf(text, R"re(<a href="#([^"]+)">)re");
  const std::vector<std::string> anchors = allOf(text, R"re(<h2><a name="([^"]+)"></a>)re");
  EXPECT_EQ(allOf(text, "<h2>([^<])").size(), 0u) << "a section without an anchor";
  ASSERT_FALSE(anchors.empty());
  for (const std::string& anchor : anchors)
    EXPECT_NE(std::find(links.begin(), links.end(), anchor), links.end())
        << "no link to section " << anchor;
  for (const std::string& link : links)
    EXPECT_NE(std::find(anchors.begin(), anchors.end(), link), anchors.end())
        << "a link to no section: " << link;
}

TEST_F(HelpPage, TheFirstCircuitComesFirstInTenStepsAtMost) {
  const std::string walk = section("first-circuit");
  ASSERT_FALSE(walk.empty());
  const std::size_t steps = allOf(walk, "(<li>)").size();
  EXPECT_GE(steps, 5u);
  EXPECT_LE(steps, 10u);
  const std::string text = page();
  EXPECT_EQ(text.find("<h2>"), text.find("<h2><a name=\"first-circuit\">"));
}

class Readme : public ::testing::Test {
 protected:
  static std::string text() { return readFile(kSource / "README.md"); }
};

TEST_F(Readme, ItsScreenshotMenuPathsAndStepsHold) {
  const std::string readme = text();
  const std::vector<std::string> pictures = allOf(readme, R"re(!\[[^\]]*\]\(([^)]+)\))re");
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(kSource / pictures[0])) << pictures[0];
  // Menu paths are written in bold: **File > Save Project As...**.
  for (const std::string& path : allOf(readme, R"re(\*\*([^*]+ > [^*]+)\*\*)re"))
    EXPECT_TRUE(pathExists(plainText(path))) << "the README names \"" << path << "\"";
  const std::size_t from = readme.find("## Your first circuit");
  ASSERT_NE(from, std::string::npos);
  const std::string walk = readme.substr(from, readme.find("\n## ", from + 1) - from);
  const std::size_t steps = allOf(walk, R"re(\n(\d+)\. )re").size();
  EXPECT_GE(steps, 5u);
  EXPECT_LE(steps, 10u);
}

TEST_F(Readme, ItsLayoutTableNamesEveryFolder) {
  const std::string readme = text();
  for (const auto& entry : std::filesystem::directory_iterator(kSource)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_directory() || name.front() == '.' || name == "build") continue;
    EXPECT_NE(readme.find("`" + name + "/"), std::string::npos)
        << "the layout table leaves out " << name << "/";
  }
  EXPECT_NE(readme.find("`platform/qt/`"), std::string::npos);
}

}  // namespace
}  // namespace kel::testing
