#pragma once

#include "Drafts.h"
#include "DiscoveryResult.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The add-company form's look at a site before the company is added: runs
// discovery in the background and keeps what it found for the form to fill
// in. A preview destroyed while discovery runs (the form was cancelled)
// drops the result.
class DiscoveryPreview : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool running() const { return m_running; }

    // Discovers the typed domain, normalised, with the name as typed;
    // finished() follows. Ignored while a discovery runs.
    Q_INVOKABLE void start(const QString &domain, const QString &name);
    // The entries with each link found set into them, in the order found.
    Q_INVOKABLE QList<LinkDraft> filled(QList<LinkDraft> drafts) const;

Q_SIGNALS:
    void runningChanged();
    // The name the site gives (empty when none) and the summary of the find.
    void finished(const QString &name, const QString &summary);

private:
    QCoro::Task<> run(QString domain, QString name);

    bool m_running = false;
    Discovery::DiscoveryResult m_found;
};
