#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the secret store keeps for a feed that needs access: the secret (a
// contact address, a key, a token or a password) and, for the kinds that
// take one, the name that goes with it (the header a key is sent in, the
// user name).
struct FeedSecret {
    QString name;
    QString secret;

    // As the secret store keeps it; bytes that are not one read as nothing.
    [[nodiscard]] QByteArray toBytes() const;
    static std::optional<FeedSecret> fromBytes(const QByteArray &bytes);

    friend bool operator==(const FeedSecret &, const FeedSecret &) = default;
};
