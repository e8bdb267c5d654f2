/*
 * Writes a feed secret as a compact JSON object under the keys name and secret, and reads it back.
 */
#include "FeedSecret.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr QLatin1StringView nameKey("name");
constexpr QLatin1StringView secretKey("secret");

}

QByteArray FeedSecret::toBytes() const
{
    return QJsonDocument(QJsonObject{{nameKey, name}, {secretKey, secret}}).toJson(QJsonDocument::Compact);
}

std::optional<FeedSecret> FeedSecret::fromBytes(const QByteArray &bytes)
{
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
    // Bytes that are not JSON give an empty object, and a missing key is not a string. Either way
    // the result is no value rather than empty fields.
    if (!object.value(secretKey).isString() || !object.value(nameKey).isString())
        return std::nullopt;
    return FeedSecret{object.value(nameKey).toString(), object.value(secretKey).toString()};
}
