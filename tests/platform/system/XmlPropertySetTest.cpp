/*
 * Builds XML metadata documents through slash-separated element paths and compares the whole
 * written text, so order, indentation and escaping are all pinned down. SetPropertyX creates or
 * replaces elements, RemoveElements takes out a repeated group, and LoadFile and SaveFile move the
 * document from and to disk. Paths start below the root element and may carry a zero-based index
 * such as "entry[2]". A refused path or failed load leaves the document as it was, and failures
 * come back as results that test false. The fixture gives each test a new set and a scratch
 * folder.
 */
#include <tessaline/platform/system/XmlPropertySet.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <tessaline/platform/automation/RuntimeErrors.h>
#include <tessaline/platform/system/FileSystem.h>
#include "tests/platform/system/LinkedFolders.h"
#include "tests/platform/system/ScratchFolder.h"

namespace tesl {
namespace {

constexpr char kDeclaration[] = "<?xml version=\"1.0\"?>\n";

// The declaration names no encoding, which in XML means UTF-8 unless a byte order mark says
// otherwise; expected texts therefore hold UTF-8 bytes.
Text Document(const Text& body) { return kDeclaration + body; }

class XmlPropertySetTest : public ::testing::Test {
protected:
    // For changes that must succeed. A failure is reported with its path but does not stop the
    // test, so the comparison of the document still runs.
    void Set(const Text& path, const Text& value, XmlSetAction action = XmlSetAction::AddOrReplace) {
        EXPECT_TRUE(set->SetPropertyX(path, value, action)) << path;
    }

    // A repeated group as the metadata builders write it: the group element, then per entry
    // the entry element (action 3) and its fields through "[i]".
    void WriteBenchmarks(const std::vector<Text>& names) {
        Set("pelux/vertcntl", "");
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The path carries no index when an entry is added; the fields then find the new entry
            // by its position. This works only if the group holds no entries beforehand: with one
            // left over, "[0]" would name the old entry and the new one would stay empty.
            Set("pelux/vertcntl/permbm", "", XmlSetAction::AddDuplicate);
            Set("pelux/vertcntl/permbm[" + std::to_string(i) + "]/name", names[i]);
            Set("pelux/vertcntl/permbm[" + std::to_string(i) + "]/status", "PBM");
        }
    }

    Ref<XmlPropertySet> set = XmlPropertySet::Create();
    ScratchFolder folder;
};

TEST_F(XmlPropertySetTest, ANewSetHoldsOnlyItsRootElement) {
    EXPECT_EQ(set->GetXml(), Document("<metadata />\n"));
}

TEST_F(XmlPropertySetTest, AddOrReplaceCreatesThePathAndReplacesTheText) {
    Set("idinfo/citation/citeinfo/title", "A.qj");
    Set("idinfo/citation/citeinfo/origin", "Levee & Sons <contractor>");
    // Replaces the text where the element stands, so title stays ahead of origin although it was
    // written last. In the output &, < and > of the origin appear as entities.
    Set("idinfo/citation/citeinfo/title", "B.qj");
    Set("idinfo/descript/supplinf", "caf\xC3\xA9");
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <idinfo>\n"
                                      "    <citation>\n"
                                      "      <citeinfo>\n"
                                      "        <title>B.qj</title>\n"
                                      "        <origin>Levee &amp; Sons &lt;contractor&gt;</origin>\n"
                                      "      </citeinfo>\n"
                                      "    </citation>\n"
                                      "    <descript>\n"
                                      "      <supplinf>caf\xC3\xA9</supplinf>\n"
                                      "    </descript>\n"
                                      "  </idinfo>\n"
                                      "</metadata>\n"));
}

TEST_F(XmlPropertySetTest, AddOrReplaceKeepsTheChildElements) {
    Set("pelux/gages/gageread/name", "Gage 1");
    Set("pelux/gages", "group text");
    // An empty value removes the element's own text and nothing else: the gageread child, created
    // first, survives all three writes to its parent.
    Set("pelux/gages", "");
    Set("pelux/gages", "final text");
    // A text of blanks alone is still a text and must be written as it is, not dropped as if it
    // were indentation.
    Set("pelux/gages/gageread/descript", "  ");
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <pelux>\n"
                                      "    <gages>final text<gageread>\n"
                                      "        <name>Gage 1</name>\n"
                                      "        <descript>  </descript>\n"
                                      "      </gageread>\n"
                                      "    </gages>\n"
                                      "  </pelux>\n"
                                      "</metadata>\n"));

    // The indentation around the child elements never becomes part of the text.
    const Text path = folder.Path("a.qj.xml");
    // Saving and loading again must give the same document. If layout blanks were taken into the
    // texts, the second output would differ, and a file would change with each round.
    ASSERT_TRUE(set->SaveFile(path));
    Ref<XmlPropertySet> loaded = XmlPropertySet::Create();
    ASSERT_TRUE(loaded->LoadFile(path));
    EXPECT_EQ(loaded->GetXml(), set->GetXml());
}

TEST_F(XmlPropertySetTest, AddDuplicateStartsTheNextEntryOfARepeatedGroup) {
    WriteBenchmarks({"BM 1", "BM 2"});
    Set("pelux/crew", "");
    // With no person present yet, AddDuplicate creates the first one, which "[0]" then names. The
    // same calls thus serve for the first entry and for later ones.
    Set("pelux/crew/person", "", XmlSetAction::AddDuplicate);
    Set("pelux/crew/person[0]/name", "J. Doe");
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <pelux>\n"
                                      "    <vertcntl>\n"
                                      "      <permbm>\n"
                                      "        <name>BM 1</name>\n"
                                      "        <status>PBM</status>\n"
                                      "      </permbm>\n"
                                      "      <permbm>\n"
                                      "        <name>BM 2</name>\n"
                                      "        <status>PBM</status>\n"
                                      "      </permbm>\n"
                                      "    </vertcntl>\n"
                                      "    <crew>\n"
                                      "      <person>\n"
                                      "        <name>J. Doe</name>\n"
                                      "      </person>\n"
                                      "    </crew>\n"
                                      "  </pelux>\n"
                                      "</metadata>\n"));
}

TEST_F(XmlPropertySetTest, AnIndexCountsAmongTheChildrenOfThatNameAndCreatesTheMissingOnes) {
    // Stands ahead of the entries to show that an index counts elements of its own name:
    // "entry[0]" is the second child of the group.
    Set("group/other", "o");
    // No entry exists yet, so three are created and the name goes into the last. The next two
    // calls fill the empty ones at 0 and 1 and add none.
    Set("group/entry[2]/name", "third");
    Set("group/entry[0]/name", "first");
    Set("group/entry[1]", "second");
    // Leading zeros are accepted, so "[002]" is index 2 and the id joins the name "third".
    Set("group/entry[002]/id", "3");
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <group>\n"
                                      "    <other>o</other>\n"
                                      "    <entry>\n"
                                      "      <name>first</name>\n"
                                      "    </entry>\n"
                                      "    <entry>second</entry>\n"
                                      "    <entry>\n"
                                      "      <name>third</name>\n"
                                      "      <id>3</id>\n"
                                      "    </entry>\n"
                                      "  </group>\n"
                                      "</metadata>\n"));
}

TEST_F(XmlPropertySetTest, RefusesWhatIsNoElementPath) {
    Set("idinfo/title", "kept");
    const Text before = set->GetXml();
    // Covers empty steps, broken or repeated brackets, indices that are not plain digits, XPath
    // signs and characters an element name cannot hold. 32768 is one above the largest index
    // allowed, and the twenty-digit number does not fit into 64 bits. The explicit length carries
    // the NUL into the last path, where a plain literal would end at "ti".
    const Text refused[] = {
        "",          "/idinfo",  "idinfo/",      "idinfo//title", "//title",      "idinfo/title[",
        "title[]",   "title[x]", "title[-1]",    "title[+1]",     "title[1]x",    "title[1][2]",
        "title[32768]",          "title[99999999999999999999]",   "1title",       "ti tle",
        "@name",     "..",       ".",            "*",             "idinfo|title", "title()",
        "-title",    "ti\"tle",  Text("ti\0tle", 7),
    };
    for (const Text& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(set->SetPropertyX(path, "changed", XmlSetAction::AddOrReplace));
        EXPECT_FALSE(set->SetPropertyX(path, "changed", XmlSetAction::AddDuplicate));
    }
    // Adding always makes a new last entry, so an index on the final step is refused in this mode,
    // even though the same path is valid for AddOrReplace.
    EXPECT_FALSE(set->SetPropertyX("group/entry[0]", "x", XmlSetAction::AddDuplicate));
    // A number that is no known action is refused as well, although the path is good.
    EXPECT_FALSE(set->SetPropertyX("idinfo/title", "x", static_cast<XmlSetAction>(1)));
    // Equality here also means that no partial path was left behind, such as a "group" element
    // created before its last step was refused.
    EXPECT_EQ(set->GetXml(), before);

    // The accepted side of the same rules: colon, underscore, point, digit and hyphen inside
    // names, letters outside ASCII, and 32767 as the largest index.
    for (const char* path : {"fgdc:idinfo/_title.1-a", "\xC3\xA9t\xC3\xA9", "a[32767]/b"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(set->SetPropertyX(path, "x", XmlSetAction::AddOrReplace));
    }
}

TEST_F(XmlPropertySetTest, RemovingAGroupsEntriesLetsItBeWrittenAgainWithoutGrowing) {
    WriteBenchmarks({"BM 1", "BM 2", "BM 3"});
    Set("pelux/vertcntl/note", "kept");
    const Text once = set->GetXml();

    // The count of removed elements is returned, so a second call on the emptied group gives 0 and
    // is no error.
    EXPECT_EQ(set->RemoveElements("pelux/vertcntl", "permbm"), 3);
    EXPECT_EQ(set->RemoveElements("pelux/vertcntl", "permbm"), 0);
    WriteBenchmarks({"BM 1", "BM 2", "BM 3"});
    EXPECT_NE(set->GetXml(), once);  // the note now stands before the entries
    EXPECT_EQ(set->RemoveElements("pelux/vertcntl", "permbm"), 3);
    // The removal just before makes "[0]" name the new entry. Without it the fields would go into
    // the old BM 1, and the group would grow.
    WriteBenchmarks({"BM 9"});
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <pelux>\n"
                                      "    <vertcntl>\n"
                                      "      <note>kept</note>\n"
                                      "      <permbm>\n"
                                      "        <name>BM 9</name>\n"
                                      "        <status>PBM</status>\n"
                                      "      </permbm>\n"
                                      "    </vertcntl>\n"
                                      "  </pelux>\n"
                                      "</metadata>\n"));
}

TEST_F(XmlPropertySetTest, RemovingUnderAMissingPathCreatesNothing) {
    Set("pelux", "");
    const Text before = set->GetXml();
    // The removals find nothing for different reasons: a missing element, an index beyond what
    // exists, a malformed path, and a name that carries an index. Each answers 0, and none may
    // create the elements it looked for.
    EXPECT_EQ(set->RemoveElements("pelux/gages", "gageread"), 0);
    EXPECT_EQ(set->RemoveElements("pelux/gages[1]", "gageread"), 0);
    EXPECT_EQ(set->RemoveElements("pelux//gages", "gageread"), 0);
    EXPECT_EQ(set->RemoveElements("pelux", "gage[0]"), 0);
    EXPECT_EQ(set->GetXml(), before);
    // For a removal the empty path means the root element itself, whereas SetPropertyX refuses an
    // empty path.
    EXPECT_EQ(set->RemoveElements("", "pelux"), 1);
    EXPECT_EQ(set->GetXml(), Document("<metadata />\n"));
}

TEST_F(XmlPropertySetTest, LoadsAFileAndKeepsWhatThePathsDoNotName) {
    // The file differs from what the set writes in encoding, line ends and layout, and holds
    // elements no path mentions. The byte E9 is é in ISO-8859-1 and must come out as the UTF-8
    // pair C3 A9, under a declaration that no longer names the old encoding.
    const Text path = folder.Write("a.qj.xml",
                                   "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
                                   "<!-- written by hand -->\r\n"
                                   "<metadata>\r\n"
                                   "  <idinfo><citation><citeinfo><title>old</title><edition>2</edition></citeinfo></citation></idinfo>\r\n"
                                   "  <Esri><CreaDate>20240101</CreaDate></Esri>\r\n"
                                   "  <pelux><crew><person><name>caf\xE9</name></person></crew></pelux>\r\n"
                                   "</metadata>\r\n");
    ASSERT_TRUE(set->LoadFile(path));
    Set("idinfo/citation/citeinfo/title", "A.qj");
    // The file has one person, so index 1 is the next free place and a second person is appended,
    // leaving the loaded one untouched.
    Set("pelux/crew/person[1]/name", "second");
    EXPECT_EQ(set->GetXml(), Document("<!-- written by hand -->\n"
                                      "<metadata>\n"
                                      "  <idinfo>\n"
                                      "    <citation>\n"
                                      "      <citeinfo>\n"
                                      "        <title>A.qj</title>\n"
                                      "        <edition>2</edition>\n"
                                      "      </citeinfo>\n"
                                      "    </citation>\n"
                                      "  </idinfo>\n"
                                      "  <Esri>\n"
                                      "    <CreaDate>20240101</CreaDate>\n"
                                      "  </Esri>\n"
                                      "  <pelux>\n"
                                      "    <crew>\n"
                                      "      <person>\n"
                                      "        <name>caf\xC3\xA9</name>\n"
                                      "      </person>\n"
                                      "      <person>\n"
                                      "        <name>second</name>\n"
                                      "      </person>\n"
                                      "    </crew>\n"
                                      "  </pelux>\n"
                                      "</metadata>\n"));
}

// A character and how XML 1.0 keeps it: left out (nothing), or written in element text and
// in an attribute value as pugixml writes them.
struct XmlCharacterCase {
    const char* what;
    Text reference;  // as a file written by hand, or by an earlier version, holds it
    // The same character as raw bytes, given to SetPropertyX without any escaping.
    Text utf8;
    // Empty for a character that XML 1.0 does not allow.
    Text inText;
    // Differs from the element text for tab, line feed and carriage return. A reader turns these
    // into spaces when they stand bare in an attribute value, so they are written as references.
    Text inAttribute;
};

// The rows include both sides of the limits: U+001F is left out and the space kept, U+FFFD kept
// and U+FFFE left out. DEL and the C1 controls are control characters too, yet XML 1.0 allows
// them.
const XmlCharacterCase kXmlCharacterCases[] = {
    {"U+0001, as a garbled transfer leaves it", "&#01;", "\x01", "", ""},
    {"backspace", "&#x8;", "\x08", "", ""},
    {"vertical tab", "&#11;", "\x0B", "", ""},
    {"form feed", "&#xC;", "\x0C", "", ""},
    {"U+001F", "&#x1F;", "\x1F", "", ""},
    {"U+FFFE", "&#xFFFE;", "\xEF\xBF\xBE", "", ""},
    {"U+FFFF", "&#65535;", "\xEF\xBF\xBF", "", ""},
    {"tab", "&#9;", "\t", "\t", "&#09;"},
    {"line feed", "&#10;", "\n", "\n", "&#10;"},
    {"carriage return", "&#xD;", "\r", "\r", "&#13;"},
    {"space", "&#32;", " ", " ", " "},
    {"DEL", "&#127;", "\x7F", "\x7F", "\x7F"},
    {"C1 control U+0080", "&#x80;", "\xC2\x80", "\xC2\x80", "\xC2\x80"},
    {"C1 control U+009F", "&#x9F;", "\xC2\x9F", "\xC2\x9F", "\xC2\x9F"},
    {"U+FFFD", "&#xFFFD;", "\xEF\xBF\xBD", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    {"beyond the Basic Multilingual Plane", "&#x1F30A;", "\xF0\x9F\x8C\x8A", "\xF0\x9F\x8C\x8A",
     "\xF0\x9F\x8C\x8A"},
};

// Another XML reader refuses a whole file that holds "&#01;", so the character is left out of
// what is written, whether it was set or loaded; every XML 1.0 character is kept.
TEST_F(XmlPropertySetTest, WritesOnlyCharactersXml10CanHoldInElementTextAndAttributes) {
    for (const XmlCharacterCase& c : kXmlCharacterCases) {
        SCOPED_TRACE(c.what);
        const Ref<XmlPropertySet> written = XmlPropertySet::Create();
        // The character stands between two words, so the expected text also shows that its
        // neighbours on both sides are kept.
        ASSERT_TRUE(written->SetPropertyX("pelux/name", "PORT" + c.utf8 + "VINCENT", XmlSetAction::AddOrReplace));
        EXPECT_EQ(written->GetXml(), Document("<metadata>\n"
                                              "  <pelux>\n"
                                              "    <name>PORT" + c.inText + "VINCENT</name>\n"
                                              "  </pelux>\n"
                                              "</metadata>\n"));

        const Ref<XmlPropertySet> loaded = XmlPropertySet::Create();
        // Puts the reference into an attribute and an element text of one file, since the two are
        // written by different rules.
        const Text path = folder.Write("a.qj.xml", "<metadata><name place=\"PORT" + c.reference + "VINCENT\">PORT" +
                                                       c.reference + "VINCENT</name></metadata>");
        ASSERT_TRUE(loaded->LoadFile(path));
        const Text expected = Document("<metadata>\n"
                                       "  <name place=\"PORT" + c.inAttribute + "VINCENT\">PORT" + c.inText +
                                       "VINCENT</name>\n"
                                       "</metadata>\n");
        EXPECT_EQ(loaded->GetXml(), expected);
        // Saving must leave the characters out just as GetXml does, so the bytes on disk are
        // compared as well. The file written over is the one that was loaded.
        ASSERT_TRUE(loaded->SaveFile(path));
        EXPECT_EQ(FileSystem().ReadTextFile(path), expected);
    }
}

// The same for the texts of a loaded file's comments, CDATA sections and processing
// instructions, and for such a character written into the file as it stands; and for a text
// set after the load.
TEST_F(XmlPropertySetTest, LeavesThoseCharactersOutOfEveryKindOfText) {
    // Some literals are split after a hex escape, because a following 7 or f would otherwise count
    // as another digit of it. Element b holds the forbidden characters in both forms, as a
    // reference and as a raw byte. The tab in the CDATA section is allowed and stays.
    const Text path = folder.Write("a.qj.xml",
                                   "<!-- old\x01note -->\n"
                                   "<metadata>\n"
                                   "  <?tool run\x02" "7?>\n"
                                   "  <a note=\"x\x03y\"><![CDATA[c\x04\td]]></a>\n"
                                   "  <b>e&#x1;\x05" "f</b>\n"
                                   "</metadata>\n");
    ASSERT_TRUE(set->LoadFile(path));
    EXPECT_EQ(set->GetXml(), Document("<!-- oldnote -->\n"
                                      "<metadata>\n"
                                      "  <?tool run7?>\n"
                                      "  <a note=\"xy\"><![CDATA[c\td]]></a>\n"
                                      "  <b>ef</b>\n"
                                      "</metadata>\n"));
    // A replacement after the load goes through the same rule: the 06 byte is dropped and "gh"
    // remains.
    Set("b", "g\x06h");
    EXPECT_EQ(set->GetXml(), Document("<!-- oldnote -->\n"
                                      "<metadata>\n"
                                      "  <?tool run7?>\n"
                                      "  <a note=\"xy\"><![CDATA[c\td]]></a>\n"
                                      "  <b>gh</b>\n"
                                      "</metadata>\n"));
}

// A NUL would end the text where the XML library holds it: it alone is left out, in a new
// element and in one replaced, and the rest of the text is kept.
TEST_F(XmlPropertySetTest, LeavesANulOutOfASetTextAndKeepsTheRest) {
    // The length 18 covers the 12 characters of PORT VINCENT, the NUL, the 4 of ", LA" and the
    // literal's own closing NUL. The text therefore holds one NUL in the middle and one at its
    // end.
    const Text withNul("PORT VINCENT\0, LA", 18);
    Set("pelux/placekey", withNul);
    Set("pelux/name", "first");
    // Doubling the text puts four NULs into one value, so leaving out the first alone would not be
    // enough.
    Set("pelux/name", withNul + withNul);
    // Nothing remains of a text that is a single NUL, but the element is still added, as an empty
    // second name.
    Set("pelux/name", Text(1, '\0'), XmlSetAction::AddDuplicate);
    EXPECT_EQ(set->GetXml(), Document("<metadata>\n"
                                      "  <pelux>\n"
                                      "    <placekey>PORT VINCENT, LA</placekey>\n"
                                      "    <name>PORT VINCENT, LAPORT VINCENT, LA</name>\n"
                                      "    <name />\n"
                                      "  </pelux>\n"
                                      "</metadata>\n"));
}

TEST_F(XmlPropertySetTest, AFailedLoadIsAResultAndKeepsTheDocument) {
    Set("idinfo/title", "kept");
    const Text before = set->GetXml();
    const Text file = folder.Write("a.qj", "");
    // A plain blocking open of a FIFO waits until somebody writes to it. The load must answer an
    // error here instead of hanging.
    ASSERT_EQ(mkfifo(folder.Path("x.qj.xml").c_str(), 0644), 0);
    struct Case {
        const char* what;
        Text path;
        XmlStatus status;
        // The runtime error number for a file error; 0 when the file was read but its content is
        // no valid document.
        Long number;
    };
    const Case cases[] = {
        {"a missing file", folder.Path("missing.xml"), XmlStatus::FileError, FileNotFound},
        {"a FIFO", folder.Path("x.qj.xml"), XmlStatus::FileError, PathFileAccessError},
        {"a folder", folder.Path(), XmlStatus::FileError, PathFileAccessError},
        {"below a file", file + "/a.qj.xml", XmlStatus::FileError, FileNotFound},
        {"an empty file", folder.Write("empty.xml", ""), XmlStatus::ParseError, 0},
        {"unclosed elements", folder.Write("open.xml", "<metadata><idinfo></metadata>"), XmlStatus::ParseError, 0},
        {"text outside the root", folder.Write("text.xml", "just text"), XmlStatus::ParseError, 0},
        {"two roots", folder.Write("two.xml", "<a/><b/>"), XmlStatus::ParseError, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlResult result = set->LoadFile(c.path);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.number, c.number);
        EXPECT_FALSE(result.description.empty());
        // Compared after each failure, since a load that cleared the document before parsing would
        // lose it on the first bad file.
        EXPECT_EQ(set->GetXml(), before);
    }
    const XmlResult unclosed = set->LoadFile(folder.Path("open.xml"));
    // Offsets count from zero. "<metadata>" takes 0 to 9 and "<idinfo>" 10 to 17, so "</" stands
    // at 18 and 19, and 20 is the name in the closing tag that does not match.
    EXPECT_EQ(unclosed.offset, 20);
    // "<a/>" takes 0 to 3 and the next "<" stands at 4, so 5 is the name of the second root.
    EXPECT_EQ(set->LoadFile(folder.Path("two.xml")).offset, 5);
}

TEST_F(XmlPropertySetTest, SavingReplacesTheFileAndKeepsItsPermissionBits) {
    const Text path = folder.Write("a.qj.xml", "<metadata><old/></metadata>");
    // These bits differ from the 0644 a new file gets under the usual umask, so a replacement that
    // did not carry them over would show.
    chmod(path.c_str(), 0640);
    Set("idinfo/title", "A.qj");
    ASSERT_TRUE(set->SaveFile(path));
    EXPECT_EQ(FileSystem().ReadTextFile(path), set->GetXml());
    struct stat status {};
    stat(path.c_str(), &status);
    // The mask removes the file type, which st_mode holds beside the permission bits.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(XmlPropertySetTest, AFailedSaveIsReportedAndHarmsNoFile) {
    const Text readOnly = folder.Write("read-only.xml", "<metadata/>");
    chmod(readOnly.c_str(), 0444);
    const Text file = folder.Write("a.qj", "survey");
    struct Case {
        const char* what;
        Text path;
        Long number;
    };
    // Saving below a file gives PathNotFound, because the folder to write into is missing, whereas
    // loading from such a path gives FileNotFound.
    const Case cases[] = {
        {"a read-only file", readOnly, PermissionDenied},
        {"a folder that does not exist", folder.Path("missing/a.qj.xml"), PathNotFound},
        {"a folder that cannot exist", file + "/a.qj.xml", PathNotFound},
        {"a folder", folder.Path(), PathFileAccessError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const XmlResult result = set->SaveFile(c.path);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.status, XmlStatus::FileError);
        EXPECT_EQ(result.number, c.number);
    }
    EXPECT_EQ(FileSystem().ReadTextFile(readOnly), "<metadata/>");
    // The listing must hold exactly the two files made above, so a failed save may leave no
    // temporary file behind.
    EXPECT_EQ(*FileSystem().FileNamesIn(folder.Path()), (std::vector<Text>{"a.qj", "read-only.xml"}));
}

// The metadata file beside a survey file that is a link to one kept elsewhere: saved over the
// file the link names, the link left as it was; a link that names no file is refused.
TEST_F(XmlPropertySetTest, SavingThroughALinkWritesTheFileItNames) {
    LinkedFolders folders;
    const Text real = folders.RealFile("a.qj.xml", "<metadata/>", 0640);
    const Text link = folders.Link("a.qj.xml", "../real/a.qj.xml");
    Set("idinfo/title", "A.qj");
    ASSERT_TRUE(set->SaveFile(link));
    // Read by its real path, to show that the new content arrived in the file itself and not in a
    // copy put in place of the link.
    EXPECT_EQ(FileSystem().ReadTextFile(real), set->GetXml());
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(LinkedFolders::LinkText(link), "../real/a.qj.xml");

    // The folder for the missing target exists, so a new file could be created there; the save
    // must refuse nevertheless.
    const XmlResult dangling = set->SaveFile(folders.Link("b.qj.xml", "../real/b.qj.xml"));
    EXPECT_EQ(dangling.status, XmlStatus::FileError);
    EXPECT_EQ(dangling.number, FileNotFound);
    EXPECT_EQ(dangling.description, "Symbolic link to a missing file (" + folders.Links("../real/b.qj.xml") + ")");
    // Shows both that the refused save created no b.qj.xml and that the successful one left
    // nothing extra beside the real file.
    EXPECT_EQ(*FileSystem().FileNamesIn(folders.Real()), (std::vector<Text>{"a.qj.xml"}));
}

}  // namespace
}  // namespace tesl
