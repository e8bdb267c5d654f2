#pragma once

#include "CompanyLink.h"
#include "Drafts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The editable link entries of the company forms. Every change gives back
// a new list, which the form keeps.
class LinkEntries : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The kinds a form adds on request, in the chooser's order.
    Q_PROPERTY(QList<int> addable READ addable CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QList<int> addable();

    // One empty entry of each kind every form offers, in their order.
    Q_INVOKABLE static QList<LinkDraft> standard();
    // The standard entries with a company's stored links in them: an
    // unlabelled link fills the first free unlabelled entry of its kind; a
    // labelled one, or one without a free entry, comes after them as it is.
    // A kind text that names no kind makes a custom entry.
    Q_INVOKABLE static QList<LinkDraft> merged(const QList<CompanyLink> &stored);
    // Gives the first unlabelled entry of the kind that address, or adds an
    // entry of the kind with it when there is none.
    static void set(QList<LinkDraft> &drafts, LinkKinds::LinkKind kind, const QString &url);

    Q_INVOKABLE static QList<LinkDraft> adding(QList<LinkDraft> drafts, LinkKinds::LinkKind kind);
    Q_INVOKABLE static QList<LinkDraft> removing(QList<LinkDraft> drafts, const QString &id);
    Q_INVOKABLE static QList<LinkDraft> withUrl(QList<LinkDraft> drafts, int index, const QString &url);
    Q_INVOKABLE static QList<LinkDraft> withLabel(QList<LinkDraft> drafts, int index, const QString &label);

    // What an entry or a card calls a link: a custom link's own label, else
    // its kind's name.
    Q_INVOKABLE static QString title(LinkKinds::LinkKind kind, const QString &label);
    // "Website", "Press", "Investors", ..., "Link" for custom.
    Q_INVOKABLE static QString kindLabel(LinkKinds::LinkKind kind);
    // The kind's name on the buttons that add an entry: "Other" for custom.
    Q_INVOKABLE static QString choiceLabel(LinkKinds::LinkKind kind);
    // An example address of the kind.
    Q_INVOKABLE static QString placeholder(LinkKinds::LinkKind kind);
    // Whether every form offers the kind, so that its entry cannot be removed.
    Q_INVOKABLE static bool isStandard(LinkKinds::LinkKind kind);
};
