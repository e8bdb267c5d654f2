<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AccessSection</name>
    <message>
        <source>SEC EDGAR requires a contact address in the request header.</source>
        <translation>SEC EDGAR verlangt eine Kontaktadresse im Header der Anfrage.</translation>
    </message>
    <message>
        <source>Paid wire APIs — AP Content API, Reuters Connect. Sent as X-Api-Key unless you name the header.</source>
        <translation>Kostenpflichtige Agentur-APIs – AP Content API, Reuters Connect. Gesendet als X-Api-Key, wenn Sie keinen anderen Header nennen.</translation>
    </message>
    <message>
        <source>X requires a paid tier.</source>
        <translation>X verlangt einen kostenpflichtigen Tarif.</translation>
    </message>
    <message>
        <source>A private investor-relations or intranet feed.</source>
        <translation>Ein privater Investor-Relations- oder Intranet-Feed.</translation>
    </message>
    <message>
        <source>Facebook and Instagram need an approved app and a page token. Not supported yet: nothing is stored for it.</source>
        <translation>Facebook und Instagram brauchen eine freigegebene App und ein Seiten-Token. Noch nicht unterstützt: Dafür wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>Saving removes its secret from the login keyring.</source>
        <translation>Beim Speichern wird sein Geheimnis aus dem Anmelde-Schlüsselbund entfernt.</translation>
    </message>
    <message>
        <source>RSS, Atom, JSON Feed or a sitemap. Nothing to store.</source>
        <translation>RSS, Atom, JSON Feed oder eine Sitemap. Nichts zu speichern.</translation>
    </message>
    <message>
        <source>kept in the login keyring; type to replace</source>
        <translation>im Anmelde-Schlüsselbund; zum Ersetzen tippen</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugang</translation>
    </message>
    <message>
        <source>Kept in the login keyring, sent only to the feed&apos;s own site, never stored in the database.</source>
        <translation>Liegt im Anmelde-Schlüsselbund, geht nur an die Website des Feeds und nie in die Datenbank.</translation>
    </message>
    <message>
        <source>user name, kept; type to replace</source>
        <translation>Benutzername gespeichert; zum Ersetzen tippen</translation>
    </message>
    <message>
        <source>user name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Header the key is sent in</source>
        <translation>Header, in dem der Schlüssel gesendet wird</translation>
    </message>
    <message>
        <source>Secret, kept in the login keyring</source>
        <translation>Geheimnis, im Anmelde-Schlüsselbund</translation>
    </message>
</context>
<context>
    <name>AddCompanyRow</name>
    <message>
        <source>Add company</source>
        <translation>Firma hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddCompanyView</name>
    <message>
        <source>Back to companies</source>
        <translation>Zurück zu den Firmen</translation>
    </message>
    <message>
        <source>Add company</source>
        <translation>Firma hinzufügen</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>example.com</source>
        <translation>beispiel.de</translation>
    </message>
    <message>
        <source>looking…</source>
        <translation>sucht…</translation>
    </message>
    <message>
        <source>discover</source>
        <translation>finden</translation>
    </message>
    <message>
        <source>Fill these in from the site</source>
        <translation>Aus der Website ausfüllen</translation>
    </message>
    <message>
        <source>Looking at the site</source>
        <translation>Website wird durchsucht</translation>
    </message>
    <message>
        <source>Discover from the site</source>
        <translation>Aus der Website ermitteln</translation>
    </message>
    <message>
        <source>Leave these empty and they get found from the domain, along with the feeds and the logo.</source>
        <translation>Bleiben die Felder leer, werden sie mit den Feeds und dem Logo aus der Domain ermittelt.</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Acme Corporation</source>
        <translation>Muster GmbH</translation>
    </message>
    <message>
        <source>Also match</source>
        <translation>Auch finden als</translation>
    </message>
    <message>
        <source>Acme Corp, Acme Inc</source>
        <translation>Muster AG, Muster GmbH</translation>
    </message>
</context>
<context>
    <name>AddFeedForm</name>
    <message>
        <source>A user name or password goes under Access, not in the address</source>
        <translation>Benutzername und Passwort gehören unter „Zugang“, nicht in die Adresse</translation>
    </message>
    <message>
        <source>Keeping the secret in the login keyring…</source>
        <translation>Geheimnis wird im Anmelde-Schlüsselbund abgelegt…</translation>
    </message>
    <message>
        <source>OAuth apps are not supported yet</source>
        <translation>OAuth-Apps werden noch nicht unterstützt</translation>
    </message>
    <message>
        <source>Fetched on the next scan</source>
        <translation>Wird beim nächsten Abruf geholt</translation>
    </message>
    <message>
        <source>Kept in the login keyring</source>
        <translation>Liegt im Anmelde-Schlüsselbund</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Newsroom</source>
        <translation>Pressebereich</translation>
    </message>
    <message>
        <source>Feed or page URL</source>
        <translation>Feed- oder Seiten-URL</translation>
    </message>
    <message>
        <source>A feed if there is one. A page works too — it gets parsed.</source>
        <translation>Ein Feed, wenn es einen gibt. Eine Seite geht auch – sie wird ausgewertet.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>https://example.com/newsroom/feed.xml</source>
        <translation>https://beispiel.de/presse/feed.xml</translation>
    </message>
</context>
<context>
    <name>AddSourceForm</name>
    <message>
        <source>Switched on once added</source>
        <translation>Nach dem Hinzufügen eingeschaltet</translation>
    </message>
    <message>
        <source>Back to sources</source>
        <translation>Zurück zu den Quellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Adding an outlet here does not fetch it. The list decides which publishers are shown once an item has already arrived through a company&apos;s feeds. To pull from a site directly, add a feed to the company instead.</source>
        <translation>Eine Quelle hier hinzuzufügen ruft sie nicht ab. Die Liste entscheidet nur, welche Quellen angezeigt werden, wenn ein Beitrag bereits über die Feeds einer Firma gekommen ist. Um eine Website direkt abzurufen, fügen Sie stattdessen der Firma einen Feed hinzu.</translation>
    </message>
    <message>
        <source>Domain</source>
        <translation>Domain</translation>
    </message>
    <message>
        <source>supplychaindive.com</source>
        <translation>dvz.de</translation>
    </message>
    <message>
        <source>Items are matched to a source by the domain that published them.</source>
        <translation>Beiträge werden einer Quelle über die Domain zugeordnet, die sie veröffentlicht hat.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Trade Pub</source>
        <translation>Fachblatt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>The tier sets how much weight this source carries when it corroborates a story.</source>
        <translation>Die Stufe legt fest, wie viel Gewicht diese Quelle hat, wenn sie eine Meldung bestätigt.</translation>
    </message>
</context>
<context>
    <name>AgeText</name>
    <message>
        <source>%1m</source>
        <extracomment>An age in minutes, as short as it can be: &quot;4m&quot;.</extracomment>
        <translation>%1 Min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>An age in hours: &quot;2h&quot;.</extracomment>
        <translation>%1 Std</translation>
    </message>
    <message>
        <source>%1d</source>
        <extracomment>An age in days: &quot;3d&quot;.</extracomment>
        <translation>%1 Tg</translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>An age under a minute.</extracomment>
        <translation>jetzt</translation>
    </message>
</context>
<context>
    <name>CatalogLabels</name>
    <message>
        <source>The company itself</source>
        <translation>Die Firma</translation>
    </message>
    <message>
        <source>Wires</source>
        <translation>Agenturen</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Überregional</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Fachpresse</translation>
    </message>
    <message>
        <source>Aggregators</source>
        <translation>Aggregatoren</translation>
    </message>
    <message>
        <source>Uncategorised</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Metered</source>
        <translation>Kontingent</translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation>Abo</translation>
    </message>
    <message>
        <source>Free to read.</source>
        <translation>Frei lesbar.</translation>
    </message>
    <message>
        <source>A few articles free, then it asks you to subscribe.</source>
        <translation>Einige Artikel frei, danach wird ein Abo verlangt.</translation>
    </message>
    <message>
        <source>Needs a subscription to read.</source>
        <translation>Nur mit Abo lesbar.</translation>
    </message>
    <message>
        <source>Add and show</source>
        <translation>Aufnehmen und zeigen</translation>
    </message>
    <message>
        <source>Add, leave off</source>
        <translation>Aufnehmen, aus</translation>
    </message>
    <message>
        <source>Do not add</source>
        <translation>Nicht aufnehmen</translation>
    </message>
    <message>
        <source>Anything that publishes about a company you track is added and shown straight away. Nothing is withheld, and the list grows on its own.</source>
        <translation>Jede Quelle, die über eine Ihrer Firmen berichtet, wird sofort aufgenommen und gezeigt. Nichts wird zurückgehalten, und die Liste wächst von selbst.</translation>
    </message>
    <message>
        <source>New outlets are collected but stay off until you say otherwise. You see less, and you decide what the list becomes.</source>
        <translation>Neue Quellen werden gesammelt, bleiben aber aus, bis Sie sie einschalten. Sie sehen weniger und bestimmen selbst, was in die Liste kommt.</translation>
    </message>
    <message>
        <source>The list stays as it is. Items from an outlet that is not on it will not appear at all.</source>
        <translation>Die Liste bleibt, wie sie ist. Beiträge von Quellen, die nicht darin stehen, erscheinen gar nicht.</translation>
    </message>
</context>
<context>
    <name>CategoryHeader</name>
    <message>
        <source>Added automatically when you track a company.</source>
        <translation>Wird automatisch hinzugefügt, wenn Sie einer Firma folgen.</translation>
    </message>
    <message>
        <source>Seen publishing about a company you track. Off until you turn them on.</source>
        <translation>Hat über eine Ihrer Firmen berichtet. Aus, bis Sie sie einschalten.</translation>
    </message>
    <message>
        <source>%1, %2/%3 on</source>
        <translation>%1, %2/%3 an</translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
    <message>
        <source>%1 coverage</source>
        <translation>%1: Auswahl</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>some</source>
        <translation>teils</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
</context>
<context>
    <name>CompanyAccordion</name>
    <message numerus="yes">
        <source>%n story(s) — open %1</source>
        <translation>
            <numerusform>%n Meldung – %1 öffnen</numerusform>
            <numerusform>%n Meldungen – %1 öffnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation>%1, aufgeklappt</translation>
    </message>
    <message>
        <source>%1, closed</source>
        <translation>%1, zugeklappt</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for feeds</source>
        <translation>Sucht Feeds</translation>
    </message>
    <message numerus="yes">
        <source>Reading %n feed(s)</source>
        <translation>
            <numerusform>Liest %n Feed</numerusform>
            <numerusform>Liest %n Feeds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyDetail</name>
    <message>
        <source>%1 stories</source>
        <translation>Meldungen zu %1</translation>
    </message>
</context>
<context>
    <name>CompanyForms</name>
    <message>
        <source>Needs a full domain, such as example.com</source>
        <translation>Braucht eine vollständige Domain, etwa beispiel.de</translation>
    </message>
    <message>
        <source>Could not be stored: the database refused it. Nothing was added.</source>
        <translation>Nicht gespeichert: Die Datenbank hat abgelehnt. Nichts wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>Found nothing but a news search — the site declares no feeds.</source>
        <translation>Nur eine Nachrichtensuche gefunden – die Website nennt keine Feeds.</translation>
    </message>
    <message>
        <source>Found %1 and %2.</source>
        <extracomment>&quot;Found 2 feeds and 1 link.&quot;</extracomment>
        <translation>%1 und %2 gefunden.</translation>
    </message>
    <message numerus="yes">
        <source>%n feed(s)</source>
        <translation>
            <numerusform>%n Feed</numerusform>
            <numerusform>%n Feeds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n Link</numerusform>
            <numerusform>%n Links</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1, its %2 and %3?</source>
        <extracomment>&quot;Remove Acme, its 2 feeds and 40 stored items?&quot;</extracomment>
        <translation>%1 mit %2 und %3 entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>%n stored item(s)</source>
        <translation>
            <numerusform>%n gespeichertem Beitrag</numerusform>
            <numerusform>%n gespeicherten Beiträgen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>Back to all companies</source>
        <translation>Zurück zu allen Firmen</translation>
    </message>
</context>
<context>
    <name>CompanyList</name>
    <message>
        <source>Companies</source>
        <translation>Firmen</translation>
    </message>
</context>
<context>
    <name>CoverageNote</name>
    <message>
        <source>turn on</source>
        <translation>einschalten</translation>
    </message>
    <message>
        <source>Few outlets showing for %1. Learning new sources is off, so items from outlets outside your list are kept but not shown.</source>
        <translation>Wenige Quellen sichtbar bei %1. Neue Quellen werden nicht aufgenommen; Beiträge von Quellen außerhalb Ihrer Liste werden behalten, aber nicht gezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 und %n weiterer Firma</numerusform>
            <numerusform>%1 und %n weiteren Firmen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeliveryBadge</name>
    <message>
        <source>GN</source>
        <translation>GN</translation>
    </message>
    <message>
        <source>RSS</source>
        <translation>RSS</translation>
    </message>
    <message>
        <source>Google News search results. Links go through Google&apos;s redirector.</source>
        <translation>Suchergebnisse von Google News. Links laufen über die Weiterleitung von Google.</translation>
    </message>
    <message>
        <source>A feed published by the site itself.</source>
        <translation>Ein Feed, den die Website selbst veröffentlicht.</translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>DisplayedSourceRow</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>DisplayedSourcesView</name>
    <message>
        <source>all companies</source>
        <translation>allen Firmen</translation>
    </message>
    <message>
        <source>Showing in %1</source>
        <translation>Angezeigt bei %1</translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation>%1 von %2 angezeigt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Sources showing in %1</source>
        <translation>Angezeigte Quellen bei %1</translation>
    </message>
    <message>
        <source>Nothing has published yet</source>
        <translation>Noch nichts veröffentlicht</translation>
    </message>
    <message>
        <source>Sources with no items do not appear here.</source>
        <translation>Quellen ohne Beiträge erscheinen hier nicht.</translation>
    </message>
    <message>
        <source>Hiding a source here only affects what you see. To stop searching it, use the sources list.</source>
        <translation>Eine Quelle hier auszublenden ändert nur, was Sie sehen. Um sie nicht mehr zu durchsuchen, nutzen Sie die Quellenliste.</translation>
    </message>
</context>
<context>
    <name>EdgeBack</name>
    <message>
        <source>Back to companies</source>
        <translation>Zurück zu den Firmen</translation>
    </message>
</context>
<context>
    <name>EditCompanyRow</name>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>EditCompanyView</name>
    <message>
        <source>Remove company</source>
        <translation>Firma entfernen</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Change the logo</source>
        <translation>Logo ändern</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Letter tile</source>
        <translation>Buchstabe</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Also match</source>
        <translation>Auch finden als</translation>
    </message>
    <message>
        <source>Acme Corp, Acme Inc</source>
        <translation>Muster AG, Muster GmbH</translation>
    </message>
    <message>
        <source>Extra names for the wire and Google News queries.</source>
        <translation>Weitere Namen für die Agentur- und Google-News-Suche.</translation>
    </message>
    <message>
        <source>Notify</source>
        <translation>Benachrichtigen</translation>
    </message>
    <message>
        <source>A desktop notification for each new story graded this high or higher.</source>
        <translation>Eine Desktop-Benachrichtigung für jede neue Meldung ab dieser Dringlichkeit.</translation>
    </message>
    <message>
        <source>High only</source>
        <translation>Nur hohe</translation>
    </message>
    <message>
        <source>High and notable</source>
        <translation>Hohe und beachtliche</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>EditFeedForm</name>
    <message>
        <source>A user name or password goes under Access, not in the address</source>
        <translation>Benutzername und Passwort gehören unter „Zugang“, nicht in die Adresse</translation>
    </message>
    <message>
        <source>Keeping the secret in the login keyring…</source>
        <translation>Geheimnis wird im Anmelde-Schlüsselbund abgelegt…</translation>
    </message>
    <message>
        <source>OAuth apps are not supported yet</source>
        <translation>OAuth-Apps werden noch nicht unterstützt</translation>
    </message>
    <message>
        <source>Fetched as soon as you save</source>
        <translation>Abruf beim Sichern</translation>
    </message>
    <message>
        <source>Back to %1 feeds</source>
        <translation>Zurück zu den Feeds von %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Remove feed</source>
        <translation>Feed entfernen</translation>
    </message>
    <message>
        <source>The feed goes with the items it brought, and its secret leaves the login keyring.</source>
        <translation>Der Feed verschwindet mit seinen Beiträgen, und sein Geheimnis verlässt den Anmelde-Schlüsselbund.</translation>
    </message>
    <message>
        <source>The feed goes with the items it brought.</source>
        <translation>Der Feed verschwindet mit seinen Beiträgen.</translation>
    </message>
    <message>
        <source>Where the items come from</source>
        <translation>Herkunft der Beiträge</translation>
    </message>
    <message>
        <source>A Google News search for the company&apos;s name. It always returns something, which is why it is the fallback, and what it returns is whichever outlets Google ranked. Links go through Google&apos;s redirector rather than to the publisher.</source>
        <translation>Eine Google-News-Suche nach dem Namen der Firma. Sie liefert immer etwas und ist darum der Notbehelf; was sie liefert, sind die Quellen, die Google vorne sieht. Links laufen über die Weiterleitung von Google statt direkt zur Quelle.</translation>
    </message>
    <message>
        <source>A feed the site publishes itself. Narrower and slower moving than a search, and the only way to read a company&apos;s own words rather than coverage of them.</source>
        <translation>Ein Feed, den die Website selbst veröffentlicht. Enger und ruhiger als eine Suche, aber der einzige Weg, die Firma selbst zu lesen statt Berichte über sie.</translation>
    </message>
    <message>
        <source>Google News</source>
        <translation>Google News</translation>
    </message>
    <message>
        <source>RSS feed</source>
        <translation>RSS-Feed</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Newsroom</source>
        <translation>Pressebereich</translation>
    </message>
    <message>
        <source>Feed URL</source>
        <translation>Feed-URL</translation>
    </message>
    <message>
        <source>https://example.com/newsroom/feed.xml</source>
        <translation>https://beispiel.de/presse/feed.xml</translation>
    </message>
    <message>
        <source>A feed if there is one. A page works too — it gets parsed.</source>
        <translation>Ein Feed, wenn es einen gibt. Eine Seite geht auch – sie wird ausgewertet.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>The tier sets how much weight this carries when it corroborates a story.</source>
        <translation>Die Stufe legt fest, wie viel Gewicht dies hat, wenn es eine Meldung bestätigt.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Rebuilt from the company&apos;s name, so renaming the company changes what it looks for.</source>
        <translation>Wird aus dem Namen der Firma gebildet; eine umbenannte Firma ändert also die Suche.</translation>
    </message>
    <message>
        <source>Last error</source>
        <translation>Letzter Fehler</translation>
    </message>
    <message>
        <source>Saving clears this and tries again.</source>
        <translation>Sichern löscht ihn und versucht es neu.</translation>
    </message>
    <message>
        <source>Last error: %1</source>
        <translation>Letzter Fehler: %1</translation>
    </message>
</context>
<context>
    <name>EmptyCompanies</name>
    <message>
        <source>No companies yet</source>
        <translation>Noch keine Firmen</translation>
    </message>
    <message>
        <source>Add one below and paste its domain.
Feeds are found from there.</source>
        <translation>Fügen Sie unten eine hinzu und geben Sie ihre Domain ein.
Die Feeds werden von dort ermittelt.</translation>
    </message>
</context>
<context>
    <name>FailingRow</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>retry</source>
        <translation>erneut</translation>
    </message>
    <message numerus="yes">
        <source>%n failure(s): %1</source>
        <translation>
            <numerusform>%n Fehler: %1</numerusform>
            <numerusform>%n Fehler: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>%1 erneut versuchen</translation>
    </message>
</context>
<context>
    <name>FailingView</name>
    <message>
        <source>FEEDS FAILING</source>
        <translation>FEEDS MIT FEHLERN</translation>
    </message>
    <message>
        <source>Feeds failing: %1</source>
        <translation>Feeds mit Fehlern: %1</translation>
    </message>
    <message>
        <source>retry all</source>
        <translation>alle erneut</translation>
    </message>
    <message>
        <source>Retry all failing feeds</source>
        <translation>Alle fehlerhaften Feeds erneut versuchen</translation>
    </message>
    <message>
        <source>Failing feeds</source>
        <translation>Fehlerhafte Feeds</translation>
    </message>
    <message>
        <source>Everything is being read</source>
        <translation>Alles wird gelesen</translation>
    </message>
    <message>
        <source>A feed is switched off after eight failures in a row. Retrying clears the count and fetches it fresh.</source>
        <translation>Nach acht Fehlern in Folge wird ein Feed ausgeschaltet. Ein neuer Versuch setzt den Zähler zurück und ruft ihn frisch ab.</translation>
    </message>
</context>
<context>
    <name>FeedRow</name>
    <message>
        <source>Read %1</source>
        <translation>%1 lesen</translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation>%1, aus</translation>
    </message>
    <message>
        <source>failing</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Edit this feed</source>
        <translation>Diesen Feed bearbeiten</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
</context>
<context>
    <name>FeedValues</name>
    <message>
        <source>None — open feed</source>
        <translation>Keiner – offener Feed</translation>
    </message>
    <message>
        <source>Contact email</source>
        <translation>Kontakt-E-Mail</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Bearer-Token</translation>
    </message>
    <message>
        <source>User name and password</source>
        <translation>Benutzername und Passwort</translation>
    </message>
    <message>
        <source>OAuth app — not supported yet</source>
        <translation>OAuth-App – noch nicht unterstützt</translation>
    </message>
    <message>
        <source>Not saved: the secret cannot be sent as it is</source>
        <translation>Nicht gesichert: Das Geheimnis lässt sich so nicht senden</translation>
    </message>
    <message>
        <source>%1 already has this feed</source>
        <translation>%1 hat diesen Feed schon</translation>
    </message>
    <message>
        <source>Not added: %1 has all the feeds it can keep</source>
        <translation>Nicht hinzugefügt: %1 hat schon so viele Feeds wie möglich</translation>
    </message>
    <message>
        <source>Not saved: the database refused it</source>
        <translation>Nicht gesichert: Die Datenbank hat abgelehnt</translation>
    </message>
    <message>
        <source>The login keyring is locked: nothing was saved</source>
        <translation>Der Anmelde-Schlüsselbund ist gesperrt: Nichts wurde gesichert</translation>
    </message>
    <message>
        <source>No secret store is running: nothing was saved</source>
        <translation>Kein Schlüsselbund-Dienst läuft: Nichts wurde gesichert</translation>
    </message>
    <message>
        <source>Needs access — add a key, token or password in the feed&apos;s settings</source>
        <translation>Braucht Zugang – Schlüssel, Token oder Passwort in den Einstellungen des Feeds eintragen</translation>
    </message>
    <message>
        <source>Access refused — check the key</source>
        <translation>Zugang verweigert – Schlüssel prüfen</translation>
    </message>
    <message>
        <source>Press releases</source>
        <translation>Pressemitteilungen</translation>
    </message>
    <message>
        <source>Blog</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>Investor relations</source>
        <translation>Investor Relations</translation>
    </message>
    <message>
        <source>Status page</source>
        <translation>Statusseite</translation>
    </message>
    <message>
        <source>Wire</source>
        <translation>Agentur</translation>
    </message>
    <message>
        <source>National</source>
        <translation>Überregional</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Fachpresse</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not a feed — the page loads but has no items in it</source>
        <translation>Kein Feed – die Seite lädt, enthält aber keine Beiträge</translation>
    </message>
    <message>
        <source>Not a usable address</source>
        <translation>Keine brauchbare Adresse</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Die Anfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>response too large</source>
        <translation>Antwort zu groß</translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation>zu viele Weiterleitungen</translation>
    </message>
    <message>
        <source>address refused</source>
        <translation>Adresse abgelehnt</translation>
    </message>
    <message>
        <source>redirect from a public to a private address refused</source>
        <translation>Weiterleitung von einer öffentlichen an eine private Adresse abgelehnt</translation>
    </message>
    <message>
        <source>No access: the secret store is locked</source>
        <translation>Kein Zugang: Der Schlüsselbund ist gesperrt</translation>
    </message>
    <message>
        <source>No access: no secret store is running</source>
        <translation>Kein Zugang: Kein Schlüsselbund-Dienst läuft</translation>
    </message>
    <message>
        <source>No access: the secret store holds no secret for this feed</source>
        <translation>Kein Zugang: Der Schlüsselbund hat kein Geheimnis für diesen Feed</translation>
    </message>
</context>
<context>
    <name>FeedsView</name>
    <message>
        <source>%1 feeds</source>
        <translation>Feeds von %1</translation>
    </message>
    <message>
        <source>What gets polled. RSS is the site&apos;s own feed; GN is a Google News search for the company&apos;s name, which is the fallback when a site publishes no feed. Which outlets are worth reading is the source list, on the bar above.</source>
        <translation>Was abgerufen wird. RSS ist der eigene Feed der Website; GN ist eine Google-News-Suche nach dem Namen der Firma, der Notbehelf, wenn eine Website keinen Feed hat. Welche Quellen lesenswert sind, regelt die Quellenliste in der Leiste oben.</translation>
    </message>
    <message>
        <source>Add a feed</source>
        <translation>Feed hinzufügen</translation>
    </message>
</context>
<context>
    <name>FormSection</name>
    <message>
        <source>REQUIRED</source>
        <translation>PFLICHT</translation>
    </message>
</context>
<context>
    <name>LearningPanel</name>
    <message>
        <source>WHEN A NEW OUTLET PUBLISHES</source>
        <translation>WENN EINE NEUE QUELLE BERICHTET</translation>
    </message>
    <message>
        <source>When a new outlet publishes</source>
        <translation>Wenn eine neue Quelle berichtet</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n for good?</source>
        <translation>
            <numerusform>%n endgültig entfernen?</numerusform>
            <numerusform>%n endgültig entfernen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collected outlet(s) are switched off</source>
        <translation>
            <numerusform>%n gesammelte Quelle ist aus</numerusform>
            <numerusform>%n gesammelte Quellen sind aus</numerusform>
        </translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>remove</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <source>Only outlets the list collected on its own. Seeded and hand-added ones keep their row, since a seeded one deleted here could never come back.</source>
        <translation>Nur Quellen, die die Liste selbst gesammelt hat. Mitgelieferte und von Hand hinzugefügte bleiben stehen, denn eine hier gelöschte mitgelieferte Quelle käme nie zurück.</translation>
    </message>
</context>
<context>
    <name>LinkCardsRow</name>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
</context>
<context>
    <name>LinkEntries</name>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>Presse</translation>
    </message>
    <message>
        <source>Blog</source>
        <translation>Blog</translation>
    </message>
    <message>
        <source>Investors</source>
        <translation>Investoren</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>LinkFields</name>
    <message>
        <source>Remove this link</source>
        <translation>Diesen Link entfernen</translation>
    </message>
    <message>
        <source>Remove the link %1</source>
        <translation>Link %1 entfernen</translation>
    </message>
    <message>
        <source>What to call it</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>What to call the link</source>
        <translation>Bezeichnung des Links</translation>
    </message>
    <message>
        <source>Add a link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>ADD A LINK</source>
        <translation>LINK HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Add a %1 link</source>
        <translation>Link „%1“ hinzufügen</translation>
    </message>
</context>
<context>
    <name>LogoEditor</name>
    <message>
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Could not read an image from that URL.</source>
        <translation>Unter dieser URL ließ sich kein Bild lesen.</translation>
    </message>
    <message>
        <source>https://example.com/logo.png</source>
        <translation>https://beispiel.de/logo.png</translation>
    </message>
    <message>
        <source>Logo image address</source>
        <translation>Adresse des Logobilds</translation>
    </message>
    <message>
        <source>Use…</source>
        <translation>Laden…</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Use the image at this address</source>
        <translation>Bild von dieser Adresse verwenden</translation>
    </message>
    <message>
        <source>Choose a file…</source>
        <translation>Datei wählen…</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Or pick a colour for the lettered tile</source>
        <translation>Oder eine Farbe für die Buchstabenkachel wählen</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Logo wählen</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Rescan Now</source>
        <translation>Jetzt abrufen</translation>
    </message>
    <message>
        <source>Mark All Read</source>
        <translation>Alle als gelesen markieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Im Vordergrund halten</translation>
    </message>
</context>
<context>
    <name>NavigationHeader</name>
    <message>
        <source>Companies</source>
        <translation>Firmen</translation>
    </message>
    <message>
        <source>Back to companies</source>
        <translation>Zurück zu den Firmen</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message numerus="yes">
        <source>%n feed(s) · edit</source>
        <translation>
            <numerusform>%n Feed · bearbeiten</numerusform>
            <numerusform>%n Feeds · bearbeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n company(s)</source>
        <translation>
            <numerusform>%n Firma</numerusform>
            <numerusform>%n Firmen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed(s)</source>
        <translation>
            <numerusform>%n Feed</numerusform>
            <numerusform>%n Feeds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed URL(s) polled for %1</source>
        <translation>
            <numerusform>%n Feed-URL wird für %1 abgerufen</numerusform>
            <numerusform>%n Feed-URLs werden für %1 abgerufen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed URL(s) polled across %1</source>
        <translation>
            <numerusform>%n Feed-URL wird für %1 abgerufen</numerusform>
            <numerusform>%n Feed-URLs werden für %1 abgerufen</numerusform>
        </translation>
    </message>
    <message>
        <source>next %1</source>
        <translation>nächster %1</translation>
    </message>
    <message>
        <source>every %1m</source>
        <translation>alle %1 Min</translation>
    </message>
    <message>
        <source>Some feeds failing</source>
        <translation>Einige Feeds mit Fehlern</translation>
    </message>
    <message>
        <source>All feeds working</source>
        <translation>Alle Feeds funktionieren</translation>
    </message>
    <message numerus="yes">
        <source>%n failing</source>
        <translation>
            <numerusform>%n mit Fehler</numerusform>
            <numerusform>%n mit Fehlern</numerusform>
        </translation>
    </message>
    <message>
        <source>What is failing, and why</source>
        <translation>Was fehlschlägt und warum</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>PanelView</name>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Top stories</source>
        <translation>Topmeldungen</translation>
    </message>
</context>
<context>
    <name>PaywallBadge</name>
    <message>
        <source>$</source>
        <translation>€</translation>
    </message>
    <message>
        <source>$/M</source>
        <translation>€/K</translation>
    </message>
    <message>
        <source>Needs a subscription to read.</source>
        <translation>Nur mit Abo lesbar.</translation>
    </message>
    <message>
        <source>A few articles free, then it asks you to subscribe.</source>
        <translation>Einige Artikel frei, danach wird ein Abo verlangt.</translation>
    </message>
</context>
<context>
    <name>PaywallMenu</name>
    <message>
        <source>Paywall: %1</source>
        <translation>Bezahlschranke: %1</translation>
    </message>
</context>
<context>
    <name>PaywallStrip</name>
    <message>
        <source>Paywalled, %1/%2 on</source>
        <translation>Bezahlschranke, %1/%2 an</translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation>Erklärung ausblenden</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Erklären</translation>
    </message>
    <message>
        <source>PAYWALLED</source>
        <translation>BEZAHLSCHRANKE</translation>
    </message>
    <message>
        <source>Paywalled outlets</source>
        <translation>Quellen mit Bezahlschranke</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>A list kept by hand, not something measured: nothing here reads an article, so no paywall is ever actually met. Switch them off, then turn back on the ones you subscribe to.</source>
        <translation>Eine von Hand gepflegte Liste, nichts Gemessenes: Hier wird kein Artikel gelesen, also trifft nichts je auf eine Bezahlschranke. Schalten Sie sie aus und dann die wieder ein, die Sie abonniert haben.</translation>
    </message>
</context>
<context>
    <name>PublisherTile</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n Beitrag</numerusform>
            <numerusform>%n Beiträge</numerusform>
        </translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>ausgeblendet</translation>
    </message>
</context>
<context>
    <name>RefreshButton</name>
    <message>
        <source>scans every %1</source>
        <translation>ruft alle %1 ab</translation>
    </message>
</context>
<context>
    <name>RemovalArea</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
</context>
<context>
    <name>ScanHelp</name>
    <message>
        <source>Scanning now</source>
        <translation>Wird gerade abgerufen</translation>
    </message>
    <message>
        <source>Not scanned yet · %1</source>
        <translation>Noch nicht abgerufen · %1</translation>
    </message>
    <message>
        <source>Scanned just now · %1</source>
        <translation>Eben abgerufen · %1</translation>
    </message>
    <message>
        <source>Scanned %1 ago · %2</source>
        <extracomment>&quot;Scanned 4m ago · every 15m&quot;</extracomment>
        <translation>Abgerufen vor %1 · %2</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search stored stories</source>
        <translation>Gespeicherte Meldungen durchsuchen</translation>
    </message>
    <message>
        <source>Words to find in the titles and summaries of stored items</source>
        <translation>Wörter, die in Titeln und Zusammenfassungen gespeicherter Beiträge vorkommen</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message numerus="yes">
        <source>Searched for the first words only; %n more ignored</source>
        <translation>
            <numerusform>Nur nach den ersten Wörtern gesucht; %n weiteres übergangen</numerusform>
            <numerusform>Nur nach den ersten Wörtern gesucht; %n weitere übergangen</numerusform>
        </translation>
    </message>
    <message>
        <source>Stories matching %1</source>
        <translation>Meldungen zu „%1“</translation>
    </message>
    <message>
        <source>Nothing stored matches “%1”</source>
        <translation>Nichts Gespeichertes passt zu „%1“</translation>
    </message>
</context>
<context>
    <name>SettingsLabels</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Forever</source>
        <translation>Für immer</translation>
    </message>
    <message>
        <source>A week</source>
        <translation>Eine Woche</translation>
    </message>
    <message>
        <source>A month</source>
        <translation>Einen Monat</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>A year</source>
        <translation>Ein Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>eben</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <extracomment>How long ago the last scan was: &quot;4m ago&quot;.</extracomment>
        <translation>vor %1</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message numerus="yes">
        <source>Delete all %n stored items? The next scan brings back only what the feeds still carry.</source>
        <translation>
            <numerusform>Den %n gespeicherten Beitrag löschen? Der nächste Abruf bringt nur zurück, was die Feeds noch führen.</numerusform>
            <numerusform>Alle %n gespeicherten Beiträge löschen? Der nächste Abruf bringt nur zurück, was die Feeds noch führen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Slide the headline</source>
        <translation>Schlagzeile schieben</translation>
    </message>
    <message>
        <source>Show a tooltip</source>
        <translation>Als Tooltip zeigen</translation>
    </message>
    <message>
        <source>Scan every</source>
        <translation>Abruf alle</translation>
    </message>
    <message>
        <source>Feeds send a conditional request, so an unchanged one costs almost nothing. Five minutes is only worth it if you are watching something break.</source>
        <translation>Feeds werden mit bedingten Anfragen abgerufen; ein unveränderter kostet fast nichts. Fünf Minuten lohnen sich nur, wenn Sie etwas gerade live verfolgen.</translation>
    </message>
    <message>
        <source>Long headlines</source>
        <translation>Lange Schlagzeilen</translation>
    </message>
    <message>
        <source>A row too narrow for its headline either slides it under the pointer or floats it above. Doing both means the tooltip covers the line it is explaining.</source>
        <translation>Eine Zeile, die zu schmal für ihre Schlagzeile ist, schiebt sie unter dem Zeiger durch oder zeigt sie darüber. Beides zugleich hieße, der Tooltip verdeckt die Zeile, die er erklärt.</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation>Alle gelesen</translation>
    </message>
    <message>
        <source>Mark last day unread</source>
        <translation>Letzten Tag ungelesen</translation>
    </message>
    <message numerus="yes">
        <source>Show %n hidden</source>
        <translation>
            <numerusform>%n ausgeblendete zeigen</numerusform>
            <numerusform>%n ausgeblendete zeigen</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep items for</source>
        <translation>Beiträge behalten</translation>
    </message>
    <message>
        <source>Applied after every scan. What a feed still carries is a few days at most, so shortening this throws away history that will not come back.</source>
        <translation>Gilt nach jedem Abruf. Ein Feed führt höchstens ein paar Tage; wer hier kürzt, verwirft Verlauf, der nicht wiederkommt.</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Clear all stories</source>
        <translation>Alle Meldungen löschen</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>Companies</source>
        <translation>Firmen</translation>
    </message>
    <message>
        <source>Feeds polled</source>
        <translation>Abgerufene Feeds</translation>
    </message>
    <message>
        <source>Sources on</source>
        <translation>Quellen an</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Stored items</source>
        <translation>Gespeicherte Beiträge</translation>
    </message>
    <message>
        <source>Failing feeds</source>
        <translation>Fehlerhafte Feeds</translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation>Letzter Abruf</translation>
    </message>
</context>
<context>
    <name>SeverityDot</name>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>notable</source>
        <translation>beachtlich</translation>
    </message>
    <message>
        <source>routine</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Hide this story</source>
        <translation>Diese Meldung ausblenden</translation>
    </message>
    <message>
        <source>Severity %1</source>
        <translation>Dringlichkeit %1</translation>
    </message>
    <message>
        <source>Rest on the mark for three seconds, then press it to hide the story.</source>
        <translation>Drei Sekunden auf der Markierung verweilen, dann drücken, um die Meldung auszublenden.</translation>
    </message>
</context>
<context>
    <name>SkeletonRows</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>SortControl</name>
    <message>
        <source>newest</source>
        <translation>neueste</translation>
    </message>
    <message>
        <source>a–z</source>
        <translation>A–Z</translation>
    </message>
    <message>
        <source>score</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortieren nach %1</translation>
    </message>
</context>
<context>
    <name>SourceBar</name>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message numerus="yes">
        <source>%n more carrying news</source>
        <translation>
            <numerusform>%n weitere mit Meldungen</numerusform>
            <numerusform>%n weitere mit Meldungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceRow</name>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>eigene</translation>
    </message>
</context>
<context>
    <name>SourcesView</name>
    <message>
        <source>Search sources</source>
        <translation>Quellen durchsuchen</translation>
    </message>
    <message>
        <source>%1 sources on</source>
        <translation>%1 Quellen an</translation>
    </message>
    <message>
        <source>This list decides which publishers you see, not where news is fetched from. Items arrive from each company&apos;s feeds; what is not tracked never appears here.</source>
        <translation>Diese Liste bestimmt, welche Quellen Sie sehen, nicht woher Nachrichten geholt werden. Beiträge kommen über die Feeds jeder Firma; was nicht verfolgt wird, erscheint hier nie.</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation>Neue Quelle</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Edit sources</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>StoryBranch</name>
    <message>
        <source>%1, read</source>
        <translation>%1, gelesen</translation>
    </message>
    <message>
        <source>%1, unread</source>
        <translation>%1, ungelesen</translation>
    </message>
</context>
<context>
    <name>StoryCount</name>
    <message numerus="yes">
        <source>%n story(s)</source>
        <translation>
            <numerusform>%n Meldung</numerusform>
            <numerusform>%n Meldungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimeWindowBar</name>
    <message>
        <source>1h</source>
        <translation>1h</translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>12h</source>
        <translation>12h</translation>
    </message>
    <message>
        <source>Last 12 hours</source>
        <translation>Letzte 12 Stunden</translation>
    </message>
    <message>
        <source>1d</source>
        <translation>1T</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>7d</source>
        <translation>7T</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>30d</source>
        <translation>30T</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Everything kept</source>
        <translation>Alles Gespeicherte</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>TopSlotRow</name>
    <message>
        <source>7d</source>
        <translation>7T</translation>
    </message>
    <message>
        <source>24h</source>
        <translation>24h</translation>
    </message>
    <message>
        <source>1h</source>
        <translation>1h</translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation>Noch nichts abgerufen</translation>
    </message>
    <message>
        <source>Quiet since %1</source>
        <translation>Ruhig seit %1</translation>
    </message>
    <message>
        <source>last: %1</source>
        <translation>zuletzt: %1</translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation>noch nichts</translation>
    </message>
</context>
<context>
    <name>Twisty</name>
    <message>
        <source>Collapse</source>
        <translation>Zuklappen</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
</context>
</TS>
