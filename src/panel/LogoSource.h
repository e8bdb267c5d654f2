#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Where the edit form gets a new logo's bytes: an image address, fetched in
// the background, or a file the user chose. A source destroyed while it
// fetches (the form closed) drops the answer.
class LogoSource : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool fetching READ fetching NOTIFY fetchingChanged)

public:
    using QObject::QObject;

    [[nodiscard]] bool fetching() const { return m_fetching; }

    // Fetches the address; fetched() or failed() follows. Ignored while a
    // fetch runs.
    Q_INVOKABLE void fetch(const QString &address);
    // The contents of a local file, or nothing when it cannot be read or is
    // larger than a download may be.
    Q_INVOKABLE static QByteArray readFile(const QUrl &file);

Q_SIGNALS:
    void fetchingChanged();
    void fetched(const QByteArray &data);
    void failed();

private:
    QCoro::Task<> run(QString address);

    bool m_fetching = false;
};
