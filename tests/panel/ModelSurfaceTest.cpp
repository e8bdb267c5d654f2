// The model as QML sees it: a QQmlEngine over a prepared database reads
// every property the panel draws and calls the actions it offers.
#include "ModelTesting.h"
#include "PanelTypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>

// Links the statically built QML module, so import Pelmor resolves inside the test.
Q_IMPORT_QML_PLUGIN(PelmorPlugin)

namespace {

class ModelSurfaceTest : public ModelTest
{
protected:
    void SetUp() override
    {
        // Acme gets one story from two outlets and Globex none, giving two companies and two
        // publishers to read.
        acme = addCompany("Acme", "acme.example");
        addItem(acme, "Acme recalls every widget", "reuters.com", 10, Severity::high);
        addItem(acme, "Acme recalls every widget", "apnews.com", 12, Severity::high);
        addCompany("Globex", "globex.example");
        // Hands the test's parts to PanelParts before any QML is evaluated.
        PanelParts::setInstance(&parts());
        engine.addImportPath(QStringLiteral("qrc:/"));
    }

    // Evaluates a JavaScript expression in a QML document that imports the
    // panel's module, as a panel file would.
    QVariant evaluate(const QString &expression)
    {
        QQmlComponent component(&engine);
        // The expression is pasted as it is into run(), so it must be a single JavaScript
        // expression; a syntax error makes create fail, and the error string is printed.
        component.setData("import QtQml\nimport Pelmor\nQtObject { function run() { return " + expression.toUtf8()
                              + " } }",
                          QUrl(QStringLiteral("qrc:/surface.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << component.errorString().toStdString();
        if (!object)
            return {};
        QVariant result;
        // run's JavaScript result arrives as a QVariant, which is compared with the expected one.
        QMetaObject::invokeMethod(object.get(), "run", Q_RETURN_ARG(QVariant, result));
        return result;
    }

    QQmlEngine engine;
    qint64 acme = 0;
};

struct Reading {
    const char *expression;
    QVariant expected;
};

// Enum values are written as Type.Enum.value, hence Severity.Severity.high. Only reuters.com and
// apnews.com appear as publishers, as the outlets of the two added items.
TEST_F(ModelSurfaceTest, QmlReadsEveryPropertyThePanelDraws)
{
    // Outlets show only when the catalog lists them switched on.
    const Reading readings[] = {
        {"AppModel.companies.length", 2},
        {"AppModel.companies.map(c => c.name).sort().join()", "Acme,Globex"},
        {"AppModel.companies.find(c => c.name === 'Acme').stories[0].title", "Acme recalls every widget"},
        {"AppModel.companies.find(c => c.name === 'Acme').stories[0].sources.length", 2},
        {"AppModel.companies.find(c => c.name === 'Acme').severity === Severity.Severity.high", true},
        {"AppModel.companies.find(c => c.name === 'Acme').stories[0].itemIDs.length", 2},
        {"AppModel.feeds.length", 1},
        {"AppModel.feeds[0].kind === SourceKind.SourceKind.press", true},
        {"AppModel.catalog.find(c => c.domain === 'reuters.com').category === SourceCategory.SourceCategory.wire", true},
        {"AppModel.catalog.find(c => c.domain === 'acme.example').category === SourceCategory.SourceCategory.company",
         true},
        {"AppModel.publishers.every(p => p.isShown)", true},
        {"AppModel.window === TimeWindow.TimeWindow.day", true},
        {"AppModel.publishers.map(p => p.domain).sort().join()", "apnews.com,reuters.com"},
        {"Preferences.scanPeriod", "15m"},
        {"AppModel.paywalledCoverage.total >= AppModel.paywalledCoverage.on", true},
    };
    // Each reading is checked on its own, with its expression printed on failure.
    for (const Reading &reading : readings)
        EXPECT_EQ(evaluate(QString::fromUtf8(reading.expression)), reading.expected) << reading.expression;
}

TEST_F(ModelSurfaceTest, QmlActionsReachTheStore)
{
    const QString story = "AppModel.companies.find(c => c.name === 'Acme').stories[0]";

    // The publisher's shown flag changes at once, before any reload.
    evaluate("AppModel.toggleDisplay('apnews.com')");
    EXPECT_EQ(evaluate("AppModel.publishers.filter(p => !p.isShown).map(p => p.domain).join()"), "apnews.com");
    // The stories follow with the reload the action asked for.
    settle();

    // markRead takes the story's whole id list; settle waits for the reload before isRead is read
    // again.
    evaluate("AppModel.markRead(" + story + ".itemIDs)");
    settle();
    EXPECT_EQ(evaluate(story + ".isRead"), true);

    evaluate("AppModel.setHidden(true, " + story + ".itemIDs)");
    settle();
    // Hiding the story's items removes the story from Acme's list.
    EXPECT_EQ(evaluate("AppModel.companies.find(c => c.name === 'Acme').stories.length"), 0);
    // Only the item of the outlet still shown was the story's.
    EXPECT_EQ(evaluate("AppModel.hiddenItemCount()"), 1);

    // Assigning the property from QML reaches the C++ model at once, with no settle needed before
    // the check.
    evaluate("AppModel.window = TimeWindow.TimeWindow.week");
    EXPECT_EQ(model().window(), TimeWindow::week);

    // Removal by id leaves only Globex once the reload has run.
    evaluate("CompanyEditor.removeCompany(AppModel.companies.find(c => c.name === 'Acme').id)");
    settle();
    EXPECT_EQ(evaluate("AppModel.companies.map(c => c.name).join()"), "Globex");
}

TEST_F(ModelSurfaceTest, QmlBuildsDraftsForTheForms)
{
    // companyDraft takes domain, name, aliases and link drafts; addCompany starts discovery, and
    // populating empties once it ends.
    evaluate("CompanyEditor.addCompany(CompanyEditor.companyDraft('initech.example', 'Initech', 'Initrode', "
             "[CompanyEditor.linkDraft(LinkKind.LinkKind.press, '', 'https://initech.example/press')]))");
    // Discovery runs against the loopback server, which knows no such site.
    ASSERT_TRUE(waitUntil([&] { return model().populating().isEmpty(); }));
    // The company, its alias and its typed press link are stored from the draft even though
    // discovery finds no site.
    EXPECT_EQ(evaluate("AppModel.companies.map(c => c.name).sort().join()"), "Acme,Globex,Initech");
    EXPECT_EQ(evaluate("CompanyEditor.aliasesFor(AppModel.companies.find(c => c.name === 'Initech').id)"), "Initrode");
    EXPECT_EQ(evaluate("CompanyEditor.linksFor(AppModel.companies.find(c => c.name === 'Initech').id)"
                       ".some(link => link.url === 'https://initech.example/press')"),
              true);
}

}
