#include "platform/xml_reader.h"

#include "platform/failure.h"

#include <QFile>

namespace {
const QString source = QStringLiteral("XmlDocument");

void collect(const QDomElement& parent, const QString& name, QList<XmlElement>& found) {
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.tagName() == name)
            found.append(XmlElement(child));
        collect(child, name, found);
    }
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
    document_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (!document_.setContent(&file))
        document_.clear();
}

XmlNodeList XmlDocument::selectNodes(const QString& query) const {
    QList<XmlElement> found;
    const QString name = query.startsWith(QStringLiteral("//")) ? query.mid(2) : query;
    const QDomElement root = document_.documentElement();
    if (root.isNull() || name.isEmpty())
        return {};
    if (root.tagName() == name)
        found.append(XmlElement(root));
    collect(root, name, found);
    return XmlNodeList(std::move(found));
}
