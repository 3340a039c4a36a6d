/*
 * Reads and writes ini settings as code page 936 text through gmr::clsINI. GetSetting looks up a
 * key by section and key, ignoring case and outer blanks, in the file named by its argument or
 * else by the INIFile property. Anything it cannot find or read comes back as an empty string.
 * SaveSetting changes or inserts a single line and keeps every other byte. It refuses keys and
 * values that would read back as other lines. Each test gets a fresh temporary folder, and a case
 * that rewrites a shared file writes that file's starting bytes again first.
 */
#include <gmr/Create.h>
#include <gmr/clsINI.h>

#include <platform/Cp936.h>
#include <platform/Paths.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Absent or unreadable files read as empty bytes.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Truncate, so a shorter start does not keep the tail of an earlier case's file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Code page 936 bytes, the form in which the class stores and reads non-ASCII text.
QByteArray gbk(const QString &text) { return platform::cp936::encode(text); }

class IniFileTest : public ::testing::Test {
protected:
    QString path(const QString &name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
    std::unique_ptr<gmr::clsINI> ini_ = gmr::create<gmr::clsINI>();
};

TEST_F(IniFileTest, ReadsLikeTheWindowsReader)
{
    // Mixed line ends, blanks, comments, quotes, a key before any section,
    // a repeated section and a code page 936 value.
    const QByteArray file = "Orphan=nosection\r\n"
                            "; a comment\r\n"
                            "[General]\r\n"
                            "Name=Glyphmoor\r\n"
                            "  Spaced Key  =   padded value   \r\n"
                            "Quoted=\"  in quotes  \"\n"
                            "Single='single'\n"
                            "HalfQuote=\"open\n"
                            "Empty=\r\n"
                            ";Hidden=comment\r\n"
                            "NoEquals\r\n"
                            "Twice=first\r\n"
                            "Twice=second\r\n"
                            "\r\n"
                            "[ Other ]\r\n"
                            "Name=other\r\n"
                            "[general]\r\n"
                            "Late=in repeated section\r\n"
                            "[Chinese]\r\n" +
                            gbk(QStringLiteral("名字=字符画")) +
                            "\r\n"
                            "Last=no line end";
    writeBytes(path("read.ini"), file);
    ini_->setINIFile(path("read.ini"));

    struct Case {
        const char *section;
        const char *key;
        QString expected;
    };
    // Sections and keys match regardless of case or outer blanks. Values lose outer blanks and one
    // matching pair of quotes, but a lone quote stays. The first of two equal keys wins. Comment
    // lines and lines without '=' give nothing, and a key under a repeated header is not found. A
    // key before any section cannot be reached with an empty section name. The last line is read
    // even without a line end.
    const Case cases[] = {
        {"General", "Name", "Glyphmoor"},
        {"GENERAL", "name", "Glyphmoor"},
        {" General ", " Name ", "Glyphmoor"},
        {"General", "spaced key", "padded value"},
        {"General", "Quoted", "  in quotes  "},
        {"General", "Single", "single"},
        {"General", "HalfQuote", "\"open"},
        {"General", "Empty", ""},
        {"General", "Twice", "first"},
        {"General", "Hidden", ""},
        {"General", ";Hidden", ""},
        {"General", "NoEquals", ""},
        {"General", "Absent", ""},
        {"Other", "Name", "other"},
        {"General", "Late", ""},
        {"Missing", "Name", ""},
        {"", "Orphan", ""},
        {"Chinese", "名字", QStringLiteral("字符画")},
        {"Chinese", "Last", "no line end"},
    };
    for (const Case &c : cases) {
        // Names the lookup, so a failure shows which one broke.
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini_->GetSetting(QString::fromUtf8(c.section), QString::fromUtf8(c.key)), c.expected);
    }
}

TEST_F(IniFileTest, AnAbsentOrUnreadableFileGivesEmpty)
{
    EXPECT_EQ(ini_->GetSetting("S", "K"), ""); // no file named at all
    EXPECT_EQ(ini_->GetSetting("S", "K", path("missing.ini")), "");
    // A folder, or a path through missing folders, reads as empty, just like a missing file.
    EXPECT_EQ(ini_->GetSetting("S", "K", dir_.path()), ""); // a folder
    EXPECT_EQ(ini_->GetSetting("S", "K", path("no/such/folder.ini")), "");
}

TEST_F(IniFileTest, FileNameArgumentWinsOverTheProperty)
{
    writeBytes(path("a.ini"), "[S]\r\nK=from a\r\n");
    writeBytes(path("b.ini"), "[S]\r\nK=from b\r\n");
    // The property drops outer blanks and tabs from the name it is given.
    ini_->setINIFile("  " + path("a.ini") + "\t ");
    EXPECT_EQ(ini_->INIFile(), path("a.ini"));
    EXPECT_EQ(ini_->GetSetting("S", "K"), "from a");
    // An explicit file name is used even when the property names another file.
    EXPECT_EQ(ini_->GetSetting("S", "K", path("b.ini")), "from b");
}

TEST_F(IniFileTest, SaveCreatesFileSectionAndKey)
{
    const QString file = path("new.ini");
    ASSERT_TRUE(ini_->SaveSetting("Options", "Font", "SimSun", file));
    // A new file gets the section header and the key line, each ending in CR LF.
    EXPECT_EQ(readBytes(file), "[Options]\r\nFont=SimSun\r\n");

    ASSERT_TRUE(ini_->SaveSetting("Options", "Size", "9", file));
    // A new section is added at the end, and its value is stored as code page 936 bytes.
    ASSERT_TRUE(ini_->SaveSetting("Proxy", "Host", QStringLiteral("代理"), file));
    EXPECT_EQ(readBytes(file),
              "[Options]\r\nFont=SimSun\r\nSize=9\r\n[Proxy]\r\n" + gbk(QStringLiteral("Host=代理")) + "\r\n");
    // Read back with a different case for both section and key.
    EXPECT_EQ(ini_->GetSetting("proxy", "HOST", file), QStringLiteral("代理"));
}

TEST_F(IniFileTest, SaveKeepsEveryOtherLineByteForByte)
{
    // The start mixes LF and CR LF ends, a comment before any section, blank lines, a tab-led
    // comment ahead of [Second] and a last line without an end.
    const QByteArray before = "; header comment\n"
                              "\r\n"
                              "[First]\r\n"
                              "Alpha = 1   \r\n"
                              "; between keys\r\n"
                              "Beta=2\n"
                              "\r\n"
                              "\t; belongs to the next section\r\n"
                              "[Second]\r\n" +
                              gbk(QStringLiteral("键=旧值")) +
                              "\r\n"
                              "Tail=x"; // last line without a line end
    const QString file = path("keep.ini");

    struct Case {
        const char *name;
        const char *section;
        QString key;
        QString value;
        QByteArray after;
    };
    // An update keeps the text before '=' as it was, blanks included, and replaces everything
    // after it, trailing blanks too. A new key goes right after the section's last key line, which
    // keeps its own LF end, and ahead of the blank and comment lines before the next header. A
    // line end is added to an unterminated last line before anything is appended.
    const Case cases[] = {
        {"update keeps the key part", "FIRST", "alpha", "one",
         "; header comment\n\r\n[First]\r\nAlpha =one\r\n; between keys\r\nBeta=2\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=旧值")) + "\r\nTail=x"},
        {"update of a code page 936 key", "Second", QStringLiteral("键"), QStringLiteral("新值"),
         "; header comment\n\r\n[First]\r\nAlpha = 1   \r\n; between keys\r\nBeta=2\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=新值")) + "\r\nTail=x"},
        {"update of the unterminated last line", "Second", "Tail", "y",
         "; header comment\n\r\n[First]\r\nAlpha = 1   \r\n; between keys\r\nBeta=2\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=旧值")) + "\r\nTail=y"},
        {"new key goes after the section's last key", "First", "Gamma", "3",
         "; header comment\n\r\n[First]\r\nAlpha = 1   \r\n; between keys\r\nBeta=2\nGamma=3\r\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=旧值")) + "\r\nTail=x"},
        {"new key after an unterminated last line", "Second", "New", "n",
         "; header comment\n\r\n[First]\r\nAlpha = 1   \r\n; between keys\r\nBeta=2\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=旧值")) + "\r\nTail=x\r\nNew=n\r\n"},
        {"new section is appended", "Third", "K", "v",
         "; header comment\n\r\n[First]\r\nAlpha = 1   \r\n; between keys\r\nBeta=2\n\r\n"
         "\t; belongs to the next section\r\n[Second]\r\n" +
             gbk(QStringLiteral("键=旧值")) + "\r\nTail=x\r\n[Third]\r\nK=v\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same bytes, so each expected text differs from that start only
        // by its own change.
        writeBytes(file, before);
        ASSERT_TRUE(ini_->SaveSetting(QString::fromUtf8(c.section), c.key, c.value, file));
        EXPECT_EQ(readBytes(file), c.after);
        // Every saved value reads back unchanged.
        EXPECT_EQ(ini_->GetSetting(QString::fromUtf8(c.section), c.key, file), c.value);
    }
}

TEST_F(IniFileTest, NewKeyInAnEmptySectionFollowsItsHeader)
{
    const QString file = path("empty-section.ini");
    writeBytes(file, "[Empty]\r\n\r\n[Next]\r\nK=v\r\n");
    ASSERT_TRUE(ini_->SaveSetting("empty", "Added", "1", file));
    // A section without keys takes the new key straight after its header, ahead of the blank line.
    EXPECT_EQ(readBytes(file), "[Empty]\r\nAdded=1\r\n\r\n[Next]\r\nK=v\r\n");
}

TEST_F(IniFileTest, LongValueIsStoredWholeAndReadCutTo1023)
{
    QString value;
    for (int i = 0; i < 2000; ++i)
        value += QChar(u'a' + i % 26);
    const QString file = path("long.ini");
    ASSERT_TRUE(ini_->SaveSetting("S", "K", value, file));
    // The file holds all 2000 characters, but a read returns only the first 1023.
    EXPECT_TRUE(readBytes(file).contains(value.toLatin1()));
    EXPECT_EQ(ini_->GetSetting("S", "K", file), value.left(1023));

    // A value of exactly 1023 characters comes back whole.
    ASSERT_TRUE(ini_->SaveSetting("S", "K", value.left(1023), file));
    EXPECT_EQ(ini_->GetSetting("S", "K", file), value.left(1023));
}

TEST_F(IniFileTest, BareFileNameLivesInTheWindowsDirectory)
{
    const QString name = QStringLiteral("glyphmoor-ini-test.ini");
    // A name without a folder resolves to the platform's Windows directory, not the current
    // folder.
    const QString expected = platform::Paths::windowsDir() + u'/' + name;
    // Removed first so a file from an earlier run cannot satisfy the checks.
    QFile::remove(expected);

    ini_->setINIFile(name);
    ASSERT_TRUE(ini_->SaveSetting("S", "K", "v"));
    EXPECT_EQ(readBytes(expected), "[S]\r\nK=v\r\n");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(name)));
    // A second, fresh instance finds the same file from the bare name.
    EXPECT_EQ(gmr::create<gmr::clsINI>()->GetSetting("S", "K", name), "v");
    // The file lies outside the temporary folder, so the test removes it itself.
    QFile::remove(expected);
}

TEST_F(IniFileTest, FailedSaveReturnsFalseAndChangesNothing)
{
    const QString file = path("guard.ini");
    writeBytes(file, "[S]\r\nK=v\r\n");

    // Neither an argument nor the property names a file, so there is nothing to write.
    EXPECT_FALSE(ini_->SaveSetting("S", "K", "v")); // no file named at all
    EXPECT_FALSE(ini_->SaveSetting("S", "K", "v", path("missing/x.ini")));
    // A failed save does not create the missing folder.
    EXPECT_FALSE(QFile::exists(path("missing")));
    EXPECT_FALSE(ini_->SaveSetting("S", "K", "v", dir_.path()));
    // A line break would smuggle in a line of its own.
    EXPECT_FALSE(ini_->SaveSetting("S", "K", "v\r\n[Evil]", file));
    EXPECT_FALSE(ini_->SaveSetting("S", "K\nX", "v", file));
    // A key that would read back as a section, a comment or another key.
    EXPECT_FALSE(ini_->SaveSetting("S", "[Evil]", "v", file));
    // A leading blank does not hide a ';' or '[' at the start of a key.
    EXPECT_FALSE(ini_->SaveSetting("", " ;", "v", file));
    EXPECT_FALSE(ini_->SaveSetting("S", " [Evil", "v", file));
    // A key containing '=' is refused, whether it sits inside or at the end.
    EXPECT_FALSE(ini_->SaveSetting("S", "A=B", "v", file));
    EXPECT_FALSE(ini_->SaveSetting("S", "K=", "v", file));
    // None of the refused saves changed the file.
    EXPECT_EQ(readBytes(file), "[S]\r\nK=v\r\n");
    // Nothing of a temporary file is left beside it.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"guard.ini"});
}

TEST_F(IniFileTest, BareCrEndsALineWhenReadingAndWriting)
{
    // Files from old Mac editors end lines in CR alone; a written line is never
    // glued to a line that keeps its own end.
    const QString file = path("cr.ini");
    struct Case {
        const char *name;
        QByteArray before;
        const char *section;
        const char *key;
        QByteArray after;
    };
    // A CR alone ends a line. An added line goes right after it and ends in CR LF itself. An
    // update keeps the CR end of the line it changes, and a new key between CR lines goes before
    // the next header.
    const Case cases[] = {
        {"new key after a last line ending in CR", "[S]\rK=1\r", "S", "New", "[S]\rK=1\rNew=n\r\n"},
        {"new section after a last line ending in CR", "[S]\rK=1\r", "T", "New", "[S]\rK=1\r[T]\r\nNew=n\r\n"},
        {"update in a CR-only file", "[S]\rK=1\rL=2\r", "S", "K", "[S]\rK=n\rL=2\r"},
        {"new key between CR lines", "[S]\rK=1\r[T]\rL=2", "S", "New", "[S]\rK=1\rNew=n\r\n[T]\rL=2"},
        {"mixed ends", "[S]\nK=1\r\nL=2\r", "S", "New", "[S]\nK=1\r\nL=2\rNew=n\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(file, c.before);
        ASSERT_TRUE(ini_->SaveSetting(c.section, c.key, "n", file));
        EXPECT_EQ(readBytes(file), c.after);
        EXPECT_EQ(ini_->GetSetting(c.section, c.key, file), "n");
    }
    // Sections split by CR alone are read apart, each giving its own K.
    writeBytes(file, "[S]\rK=1\r[T]\rK=2\r");
    EXPECT_EQ(ini_->GetSetting("S", "K", file), "1");
    EXPECT_EQ(ini_->GetSetting("T", "K", file), "2");
}

} // namespace
