#include "LogoSource.h"

#include "HttpClient.h"
#include "LogoFetch.h"

#include <QFile>
#include <QPointer>

void LogoSource::fetch(const QString &address)
{
    if (m_fetching)
        return;
    m_fetching = true;
    Q_EMIT fetchingChanged();
    run(address);
}

QCoro::Task<> LogoSource::run(QString address)
{
    const QPointer<LogoSource> self(this);
    const std::optional<QByteArray> data = co_await Logos::fetch(address);
    if (!self)
        co_return;
    m_fetching = false;
    Q_EMIT fetchingChanged();
    if (data)
        Q_EMIT fetched(*data);
    else
        Q_EMIT failed();
}

QByteArray LogoSource::readFile(const QUrl &file)
{
    if (!file.isLocalFile())
        return {};
    QFile chosen(file.toLocalFile());
    // No larger than a logo may be downloaded: anything bigger is no icon,
    // and reading it would hold up the panel.
    if (!chosen.open(QIODevice::ReadOnly) || chosen.size() > HttpClient::maxBodySize)
        return {};
    return chosen.readAll();
}
