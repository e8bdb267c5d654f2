// The panel's C++ tests read its English, with the plural forms of the
// English catalog, whatever the machine's language.
#include "PanelTranslation.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

namespace {

class PanelWords : public testing::Environment
{
public:
    void SetUp() override { PanelTranslation::install(*QCoreApplication::instance(), QLocale(QLocale::English)); }
};

const testing::Environment *const panelWords = testing::AddGlobalTestEnvironment(new PanelWords);

} // namespace
