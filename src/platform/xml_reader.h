#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

// One element of a loaded document, or no element: asking no element for anything is failure 91.
class XmlElement {
public:
    XmlElement() = default;
    explicit XmlElement(QDomElement element) : element_(std::move(element)) {}

    bool exists() const { return !element_.isNull(); }
    // Its first child element of that name, or no element; an empty name asked of an element is failure 5.
    XmlElement selectSingleNode(const QString& name) const;
    // Its text content.
    QString text() const;

private:
    QDomElement element_;
};

// The elements a query selected, in document order.
class XmlNodeList {
public:
    XmlNodeList() = default;
    explicit XmlNodeList(QList<XmlElement> elements) : elements_(std::move(elements)) {}

    qsizetype length() const { return elements_.size(); }
    // The element at position i counted from 0; no element outside the list.
    XmlElement item(qsizetype i) const;

private:
    QList<XmlElement> elements_;
};

// A read-only XML document with the few path queries the data files need.
class XmlDocument {
public:
    // Loads the file; a missing, unreadable or malformed file gives an empty document. A file whose bytes
    // are those of its last load gives that load's document again without parsing it.
    void load(const QString& path);
    // "//name": every element of that name at any depth, in document order.
    XmlNodeList selectNodes(const QString& query) const;

private:
    QDomDocument document_;
};
