/*
 * Tests XmlDocument, XmlNodeList and XmlElement. A "//" query finds elements at any depth in
 * document order, and a missing or malformed file loads as an empty document. Lookups through a
 * missing element raise failure 91, and an empty name raises failure 5. Each load reads the file
 * afresh, while elements taken earlier keep their text. failureNumber runs a lambda, and its
 * result is compared with the expected number.
 */
#include "platform/failure.h"
#include "platform/xml_reader.h"
#include "support/failure_of.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Always writes data.xml in the given folder, so each call replaces the previous content.
QString writeFile(const QTemporaryDir& dir, const QByteArray& content) {
    const QString path = dir.filePath(QStringLiteral("data.xml"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

} // namespace

TEST(XmlReader, SelectsElementsAtAnyDepthInDocumentOrder) {
    QTemporaryDir dir;
    XmlDocument doc;
    doc.load(writeFile(
        dir, "<r><nota><Cdur>c1,</Cdur></nota><g><nota><Cdur>d1,</Cdur><Cdur>x</Cdur></nota></g></r>"));
    // The second nota sits inside g, so the query must descend through elements that do not match;
    // the extra Cdur "x" shows that selectSingleNode takes the first match.
    const XmlNodeList rows = doc.selectNodes(QStringLiteral("//nota"));
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows.item(0).selectSingleNode(QStringLiteral("Cdur")).text(), "c1,");
    EXPECT_EQ(rows.item(1).selectSingleNode(QStringLiteral("Cdur")).text(), "d1,");
    EXPECT_TRUE(rows.item(1).exists());
    // Indexes past the end, or negative ones, give an element that reports it does not exist
    // instead of failing.
    EXPECT_FALSE(rows.item(2).exists());
    EXPECT_FALSE(rows.item(-1).exists());
}

TEST(XmlReader, MissingOrMalformedFileGivesEmptyDocument) {
    QTemporaryDir dir;
    // The unclosed "<r><nota>" shows that a parse error is treated like a missing file.
    for (const QString& path : {dir.filePath(QStringLiteral("none.xml")), writeFile(dir, "<r><nota>")}) {
        XmlDocument doc;
        doc.load(path);
        EXPECT_EQ(doc.selectNodes(QStringLiteral("//nota")).length(), 0) << path.toStdString();
    }
}

TEST(XmlReader, NoElementIsFailure91AndEmptyNameFailure5) {
    QTemporaryDir dir;
    XmlDocument doc;
    doc.load(writeFile(dir, "<r><nota><Cdur>c1,</Cdur></nota></r>"));
    const XmlElement row = doc.selectNodes(QStringLiteral("//nota")).item(0);
    const XmlElement none = row.selectSingleNode(QStringLiteral("Gdur"));
    EXPECT_FALSE(none.exists());
    // Reading text from a missing element, or searching below it, raises 91.
    EXPECT_EQ(failureNumber([&] { none.text(); }), 91);
    EXPECT_EQ(failureNumber([&] { none.selectSingleNode(QStringLiteral("Cdur")); }), 91);
    // An empty name on an existing element raises 5; on a missing element 91 comes first, so
    // existence is checked before the name.
    EXPECT_EQ(failureNumber([&] { row.selectSingleNode(QString()); }), 5);
    EXPECT_EQ(failureNumber([&] { none.selectSingleNode(QString()); }), 91);
}

TEST(XmlReader, EachLoadSeesTheFileAsItIsNow) {
    QTemporaryDir dir;
    struct Case {
        const char* step;
        std::optional<QByteArray> content; // none: the file is removed
        qsizetype rows;
        const char* first;
    };
    // The "same size, other text" content has the same byte length as the step before, so a load
    // must read the content rather than judge by size. The "removed" and "written again" steps
    // show that a load after deletion neither fails nor keeps old rows.
    const Case cases[] = {
        {"first load", QByteArray("<r><nota>c1,</nota><nota>d1,</nota></r>"), 2, "c1,"},
        {"unchanged", QByteArray("<r><nota>c1,</nota><nota>d1,</nota></r>"), 2, "c1,"},
        {"same size, other text", QByteArray("<r><nota>e1,</nota><nota>f1,</nota></r>"), 2, "e1,"},
        {"damaged", QByteArray("<r><nota>e1,</nota><nota>f1,</nota>"), 0, nullptr},
        {"mended", QByteArray("<r><nota>g1,</nota></r>"), 1, "g1,"},
        {"removed", std::nullopt, 0, nullptr},
        {"written again", QByteArray("<r><nota>g1,</nota></r>"), 1, "g1,"},
    };
    const QString path = dir.filePath(QStringLiteral("data.xml"));
    for (const Case& c : cases) {
        if (c.content)
            writeFile(dir, *c.content);
        else
            QFile::remove(path);
        // A fresh document for each step, so nothing carries over between loads.
        XmlDocument doc;
        doc.load(path);
        const XmlNodeList rows = doc.selectNodes(QStringLiteral("//nota"));
        ASSERT_EQ(rows.length(), c.rows) << c.step;
        if (c.first) {
            EXPECT_EQ(rows.item(0).text(), QString::fromLatin1(c.first)) << c.step;
        }
    }
}

TEST(XmlReader, ADocumentKeepsItsElementsWhenTheFileChangesLater) {
    QTemporaryDir dir;
    XmlDocument before;
    before.load(writeFile(dir, "<r><nota>c1,</nota></r>"));
    const XmlElement row = before.selectNodes(QStringLiteral("//nota")).item(0);
    XmlDocument after;
    after.load(writeFile(dir, "<r><nota>d1,</nota></r>"));
    // The element still reads c1, after the file was overwritten and loaded into another document,
    // so each element holds its own document's data.
    EXPECT_EQ(row.text(), "c1,");
    EXPECT_EQ(after.selectNodes(QStringLiteral("//nota")).item(0).text(), "d1,");
}
