#include "platform/xml_reader.h"

#include "platform/failure.h"

#include <QFile>
#include <QHash>

namespace {
const QString source = QStringLiteral("XmlDocument");

// A file as last parsed: the bytes read and the document they gave (empty when malformed).
struct ParsedFile {
    QByteArray bytes;
    QDomDocument document;
};

// The files parsed so far by path, so that a file whose bytes did not change is not parsed again.
QHash<QString, ParsedFile>& parsedFiles() {
    static QHash<QString, ParsedFile> files;
    return files;
}

// The document that `bytes` hold; empty when they are no well-formed XML.
QDomDocument parse(const QByteArray& bytes) {
    QDomDocument document;
    if (!document.setContent(bytes))
        return {};
    return document;
}
} // namespace

XmlElement XmlElement::selectSingleNode(const QString& name) const {
    if (!exists())
        throw Failure(Failure::ObjectMissing, source);
    if (name.isEmpty())
        throw Failure(Failure::InvalidArgument, source);
    return XmlElement(element_.firstChildElement(name));
}

QString XmlElement::text() const {
    if (!exists())
        throw Failure(Failure::ObjectMissing, source);
    return element_.text();
}

XmlElement XmlNodeList::item(qsizetype i) const {
    if (i < 0 || i >= elements_.size())
        return {};
    return elements_[i];
}

void XmlDocument::load(const QString& path) {
    document_ = QDomDocument();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        parsedFiles().remove(path);
        return;
    }
    const QByteArray bytes = file.readAll();
    auto parsed = parsedFiles().find(path);
    if (parsed == parsedFiles().end() || parsed->bytes != bytes)
        parsed = parsedFiles().insert(path, ParsedFile{bytes, parse(bytes)});
    document_ = parsed->document;
}

XmlNodeList XmlDocument::selectNodes(const QString& query) const {
    const QString name = query.startsWith(QStringLiteral("//")) ? query.mid(2) : query;
    if (document_.documentElement().isNull() || name.isEmpty())
        return {};
    const QDomNodeList nodes = document_.elementsByTagName(name);
    QList<XmlElement> found;
    found.reserve(nodes.size());
    for (int i = 0; i < nodes.size(); ++i)
        found.append(XmlElement(nodes.item(i).toElement()));
    return XmlNodeList(std::move(found));
}
