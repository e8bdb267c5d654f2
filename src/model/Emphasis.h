#pragma once

#include "SearchQuery.h"

#include <QString>

namespace Emphasis {

// The headline as styled text with the words the query matches in bold:
// words that begin with one of its words, and the words of its phrases.
// The headline's own text is escaped first, so whatever it holds shows as
// written and never as markup.
QString emphasised(QStringView headline, const SearchQuery &query);

}
