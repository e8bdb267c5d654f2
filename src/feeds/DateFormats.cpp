#include "DateFormats.h"

#include "DateShortcut.h"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <array>
#include <memory>
#include <vector>

namespace DateFormats {

namespace {

constexpr std::array<const char16_t *, 8> patterns{
    u"EEE, dd MMM yyyy HH:mm:ss Z",
    u"EEE, dd MMM yyyy HH:mm:ss zzz",
    u"EEE, dd MMM yyyy HH:mm Z",
    u"yyyy-MM-dd'T'HH:mm:ssZZZZZ",
    u"yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ",
    u"yyyy-MM-dd'T'HH:mm:ss",
    u"yyyy-MM-dd HH:mm:ss",
    u"yyyy-MM-dd",
};

// The longest date a feed writes, ISO 8601 with nanoseconds and an offset,
// has 35 characters; longer text would only cost the formatters time.
constexpr qsizetype longestText = 64;

// Nanoseconds: the finest fraction of a second a feed writes.
constexpr qsizetype longestDigitRun = 9;

// 0000-01-01T00:00:00.000Z and 9999-12-31T23:59:59.999Z.
constexpr UDate earliest = -62167219200000.0;
constexpr UDate latest = 253402300799999.0;

using Formatters = std::vector<std::unique_ptr<const icu::SimpleDateFormat>>;

Formatters makeFormatters()
{
    Formatters result;
    const icu::Locale posix("en_US_POSIX");
    for (const char16_t *pattern : patterns) {
        UErrorCode status = U_ZERO_ERROR;
        auto formatter = std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString(pattern), posix, status);
        auto calendar = std::make_unique<icu::GregorianCalendar>(*icu::TimeZone::getGMT(), posix, status);
        // Gregorian for all years, as QDate counts, not Julian before 1582.
        calendar->setGregorianChange(U_DATE_MIN, status);
        if (U_FAILURE(status))
            continue;
        formatter->adoptCalendar(calendar.release());
        result.push_back(std::move(formatter));
    }
    return result;
}

// Built once, then only read: parsing is const on a configured formatter, so
// every thread that reads feeds shares these.
const Formatters &formatters()
{
    static const Formatters shared = makeFormatters();
    return shared;
}

// The text as the patterns may safely read it, or nothing. ICU reads a
// fraction of a second into a 32-bit integer and scales it by ten for every
// digit past the third, counting decimal digits of any script: from ten
// digits on the milliseconds come out wrong, and from 32 on it divides by
// zero and the process dies. A fraction is therefore cut to nine digits,
// which leaves ICU's reading of it as it is (the milliseconds are its first
// three digits). Any other run of more than nine digits, such as a fraction
// behind a sign or a space that ICU skips, is no date at all.
std::optional<QString> withShortFractions(QStringView text)
{
    QString result;
    result.reserve(text.size());
    qsizetype run = 0;
    bool fraction = false;
    for (qsizetype at = 0; at < text.size();) {
        const bool pair = text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const char32_t character = pair ? QChar::surrogateToUcs4(text[at], text[at + 1]) : text[at].unicode();
        if (QChar::isDigit(character)) {
            if (run == 0)
                fraction = at > 0 && text[at - 1] == u'.';
            if (++run > longestDigitRun && !fraction)
                return {};
        } else {
            run = 0;
        }
        if (run <= longestDigitRun)
            result.append(text.sliced(at, width));
        at += width;
    }
    return result;
}

// The instant of a calendar a pattern has just filled in, its fields not yet
// resolved. "yyyy" takes "24" as the year 24, so a year written with fewer
// than three digits is widened first, by the year as written (in the text's
// own zone, not in UTC). Then every field must be in range: the patterns
// read leniently, but a lenient calendar would roll "2024-13-45" over into
// 2025 and read a day of "2024" into "05 Mar 2024" taken as yyyy-MM-dd.
std::optional<QDateTime> instant(icu::Calendar &calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> written(calendar.clone());
    written->set(UCAL_ZONE_OFFSET, 0);
    written->set(UCAL_DST_OFFSET, 0);
    const int32_t year = written->get(UCAL_EXTENDED_YEAR, status);
    if (U_SUCCESS(status) && year >= 0 && year < 100)
        calendar.set(UCAL_YEAR, year + (year < 50 ? 2000 : 1900));
    calendar.setLenient(false);
    const UDate time = calendar.getTime(status);
    if (U_FAILURE(status) || !(time >= earliest && time <= latest))
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(time), Qt::UTC);
}

// The patterns' reading of a text that holds no long digit run.
std::optional<QDateTime> readWithPatterns(QStringView text)
{
    const Formatters &all = formatters();
    if (text.isEmpty() || text.size() > longestText || all.empty())
        return {};
    const icu::UnicodeString source(false, text.utf16(), static_cast<int32_t>(text.size()));
    const std::unique_ptr<icu::Calendar> calendar(all.front()->getCalendar()->clone());
    for (const auto &formatter : all) {
        calendar->clear();
        icu::ParsePosition position(0);
        formatter->parse(source, *calendar, position);
        // ICU stops where the pattern ends and ignores the rest: "yyyy-MM-dd"
        // would read 2024-03-05T23:30:00-05:00 as the 5th. Only a pattern
        // that reads the whole text counts.
        if (position.getErrorIndex() == -1 && position.getIndex() == source.length())
            return instant(*calendar);
    }
    return {};
}

} // namespace

std::optional<QDateTime> parse(QStringView text)
{
    const std::optional<QString> readable = withShortFractions(text.trimmed());
    if (!readable)
        return {};
    if (std::optional<QDateTime> common = DateShortcut::parse(*readable))
        return common;
    return readWithPatterns(*readable);
}

std::optional<QDateTime> parseWithPatterns(QStringView text)
{
    const std::optional<QString> readable = withShortFractions(text.trimmed());
    if (!readable)
        return {};
    return readWithPatterns(*readable);
}

}
