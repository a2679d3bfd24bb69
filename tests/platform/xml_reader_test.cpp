#include "platform/failure.h"
#include "platform/xml_reader.h"
#include "support/failure_of.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    const XmlNodeList rows = doc.selectNodes(QStringLiteral("//nota"));
    ASSERT_EQ(rows.length(), 2);
    EXPECT_EQ(rows.item(0).selectSingleNode(QStringLiteral("Cdur")).text(), "c1,");
    EXPECT_EQ(rows.item(1).selectSingleNode(QStringLiteral("Cdur")).text(), "d1,");
    EXPECT_TRUE(rows.item(1).exists());
    EXPECT_FALSE(rows.item(2).exists());
    EXPECT_FALSE(rows.item(-1).exists());
}

TEST(XmlReader, MissingOrMalformedFileGivesEmptyDocument) {
    QTemporaryDir dir;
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
    EXPECT_EQ(failureNumber([&] { none.text(); }), 91);
    EXPECT_EQ(failureNumber([&] { none.selectSingleNode(QStringLiteral("Cdur")); }), 91);
    EXPECT_EQ(failureNumber([&] { row.selectSingleNode(QString()); }), 5);
    EXPECT_EQ(failureNumber([&] { none.selectSingleNode(QString()); }), 91);
}
