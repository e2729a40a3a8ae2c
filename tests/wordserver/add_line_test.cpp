#include "docx_fixture.h"
#include "report/word_adapter.h"
#include "scratch_folder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tarvin::wordserver::testing {
namespace {

constexpr long long kEmu = 12700;

struct LineCase {
    const char* label;
    double beginX, beginY, endX, endY;
    long long x, y, cx, cy; // points
    bool flipH, flipV;
};

const LineCase kLines[] = {
    {"horizontal", 100, 450, 400, 450, 100, 450, 300, 0, false, false},
    {"vertical", 450, 200, 450, 400, 450, 200, 0, 200, false, false},
    {"up-right", 100, 400, 300, 300, 100, 300, 200, 100, false, true},
    {"down-left", 500, 500, 300, 600, 300, 500, 200, 100, true, false},
};

const std::string kTitle = "<w:p><w:r><w:t>Схема</w:t></w:r></w:p>";

class AddLineTest : public ::testing::Test, public ServerTest {
protected:
    void TearDown() override { WordRelease(); }

    // Draws every line of the table into a document with this body; returns the written file.
    std::string Drawn(const std::string& body) {
        const std::string path = dir.PathText("lines.docx");
        WriteBytes(path, DocxBytes(body));
        EXPECT_TRUE(WordStart());
        EXPECT_TRUE(WordOpenDocument(path));
        for (const LineCase& line : kLines) {
            names.push_back("unset");
            EXPECT_TRUE(WordAddLine(names.back(), line.beginX, line.beginY, line.endX, line.endY));
        }
        EXPECT_TRUE(WordSetVisible(true));
        return path;
    }

    tarvin::test::ScratchFolder dir;
    std::vector<std::string> names;
};

long long Number(pugi::xml_node node, const char* query) {
    return node.select_node(query).node().text().as_llong(-1);
}

long long Attribute(pugi::xml_node node, const char* query) {
    return node.select_node(query).attribute().as_llong(-1);
}

TEST_F(AddLineTest, OffsetsExtentsAndFlipsPutTheEndsWhereAsked) {
    const auto xml = ReadDocumentXml(Drawn(kTitle));
    const pugi::xpath_node_set anchors = xml->select_nodes("//wp:anchor");
    ASSERT_EQ(anchors.size(), std::size(kLines));
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const LineCase& line = kLines[i];
        SCOPED_TRACE(line.label);
        const pugi::xml_node anchor = anchors[i].node();
        EXPECT_STREQ(anchor.child("wp:positionH").attribute("relativeFrom").value(), "page");
        EXPECT_STREQ(anchor.child("wp:positionV").attribute("relativeFrom").value(), "paragraph");
        EXPECT_EQ(Number(anchor, "wp:positionH/wp:posOffset"), line.x * kEmu);
        EXPECT_EQ(Number(anchor, "wp:positionV/wp:posOffset"), line.y * kEmu);
        EXPECT_EQ(Attribute(anchor, "wp:extent/@cx"), line.cx * kEmu);
        EXPECT_EQ(Attribute(anchor, "wp:extent/@cy"), line.cy * kEmu);
        const pugi::xml_node xfrm = anchor.select_node(".//a:xfrm").node();
        EXPECT_EQ(xfrm.attribute("flipH").as_bool(), line.flipH);
        EXPECT_EQ(xfrm.attribute("flipV").as_bool(), line.flipV);
        EXPECT_EQ(Attribute(xfrm, "a:ext/@cx"), line.cx * kEmu);
        EXPECT_STREQ(anchor.child("wp:docPr").attribute("name").value(), names[i].c_str());
        EXPECT_EQ(anchor.child("wp:docPr").attribute("id").as_int(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Line 1", "Line 2", "Line 3", "Line 4"}));
}

TEST_F(AddLineTest, LinesGoIntoTheParagraphOfTheLineDiagramBookmarkElseTheFirst) {
    struct Case {
        const char* label;
        std::string body;
        std::string anchorText;
    };
    const std::string marked =
        R"(<w:p><w:bookmarkStart w:id="0" w:name="LineDiagram"/>)"
        R"(<w:bookmarkEnd w:id="0"/><w:r><w:t>Схема линии</w:t></w:r></w:p>)";
    const Case cases[] = {
        {"no bookmark", kTitle + "<w:p/>", "Схема"},
        {"bookmark in the third paragraph", kTitle + "<w:p/>" + marked, "Схема линии"},
        {"bookmark between paragraphs",
         kTitle + R"(<w:bookmarkStart w:id="0" w:name="LineDiagram"/><w:bookmarkEnd w:id="0"/>)" +
             "<w:p><w:r><w:t>Под схемой</w:t></w:r></w:p>",
         "Под схемой"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        names.clear();
        const auto xml = ReadDocumentXml(Drawn(c.body));
        const pugi::xpath_node_set anchors = xml->select_nodes("//w:p[.//wp:anchor]");
        ASSERT_EQ(anchors.size(), 1u);
        EXPECT_EQ(anchors.first().node().select_node("w:r/w:t").node().text().get(), c.anchorText);
    }
}

TEST_F(AddLineTest, IdsStayUniqueBesideDrawingsTheDocumentHadAndBadCoordinatesFail) {
    std::string path = Drawn(kTitle);
    ASSERT_TRUE(WordStart());
    ASSERT_TRUE(WordOpenDocument(path));
    std::string name = "unchanged";
    EXPECT_TRUE(WordAddLine(name, 0, 0, 10, 10));
    EXPECT_EQ(name, "Line 5");
    name = "unchanged";
    EXPECT_FALSE(WordAddLine(name, 0, std::nan(""), 10, 10));
    EXPECT_FALSE(WordAddLine(name, 0, 0, 1e9, 10));
    EXPECT_EQ(name, "unchanged");
}

TEST_F(AddLineTest, IdsCountOnInTheUnsigned32BitRangeAndADocumentWithoutRoomFailsTheLine) {
    const struct {
        const char* largest;
        const char* name; // nullptr: the line fails
    } cases[] = {
        {"2147483647", "Line 2147483648"}, {"4294967294", "Line 4294967295"},
        {"4294967295", nullptr},           {"-5", "Line 1"},
        {"99999999999", "Line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        const std::string path = dir.PathText("ids.docx");
        WriteBytes(path,
                   DocxBytes(std::string("<w:p><w:r><w:drawing><wp:inline><wp:docPr id=\"") +
                             c.largest + "\" name=\"x\"/></wp:inline></w:drawing></w:r></w:p>"));
        ASSERT_TRUE(WordStart());
        ASSERT_TRUE(WordOpenDocument(path));
        std::string name = "unchanged";
        EXPECT_EQ(WordAddLine(name, 0, 0, 10, 10), c.name != nullptr);
        if (c.name == nullptr) {
            EXPECT_NE(WordLastError().find("drawing ids leave no room"), std::string::npos)
                << WordLastError();
            EXPECT_EQ(name, "unchanged");
            continue;
        }
        EXPECT_EQ(name, c.name);
        ASSERT_TRUE(WordSetVisible(true));
        const auto xml = ReadDocumentXml(path);
        EXPECT_EQ(
            std::string(xml->select_node("//wp:anchor/wp:docPr").node().attribute("id").value()),
            std::string(c.name).substr(5));
        EXPECT_LE(xml->select_node("//wp:anchor").node().attribute("relativeHeight").as_llong(),
                  2147483647);
    }
}

} // namespace
} // namespace tarvin::wordserver::testing
