<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AccessSection</name>
    <message>
        <source>SEC EDGAR requires a contact address in the request header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid wire APIs — AP Content API, Reuters Connect. Sent as X-Api-Key unless you name the header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X requires a paid tier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A private investor-relations or intranet feed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facebook and Instagram need an approved app and a page token. Not supported yet: nothing is stored for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving removes its secret from the login keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSS, Atom, JSON Feed or a sitemap. Nothing to store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept in the login keyring; type to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the login keyring, sent only to the feed&apos;s own site, never stored in the database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name, kept; type to replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header the key is sent in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret, kept in the login keyring</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCompanyRow</name>
    <message>
        <source>Add company</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddCompanyView</name>
    <message>
        <source>Back to companies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>looking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill these in from the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking at the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discover from the site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave these empty and they get found from the domain, along with the feeds and the logo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acme Corporation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acme Corp, Acme Inc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFeedForm</name>
    <message>
        <source>A user name or password goes under Access, not in the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the secret in the login keyring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAuth apps are not supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetched on the next scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the login keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed or page URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A feed if there is one. A page works too — it gets parsed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.com/newsroom/feed.xml</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddSourceForm</name>
    <message>
        <source>Switched on once added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding an outlet here does not fetch it. The list decides which publishers are shown once an item has already arrived through a company&apos;s feeds. To pull from a site directly, add a feed to the company instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>supplychaindive.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items are matched to a source by the domain that published them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade Pub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tier sets how much weight this source carries when it corroborates a story.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AgeText</name>
    <message>
        <source>%1m</source>
        <extracomment>An age in minutes, as short as it can be: &quot;4m&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>An age in hours: &quot;2h&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1d</source>
        <extracomment>An age in days: &quot;3d&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>now</source>
        <extracomment>An age under a minute.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogLabels</name>
    <message>
        <source>The company itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>National</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aggregators</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorised</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A few articles free, then it asks you to subscribe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a subscription to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add and show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add, leave off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anything that publishes about a company you track is added and shown straight away. Nothing is withheld, and the list grows on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New outlets are collected but stay off until you say otherwise. You see less, and you decide what the list becomes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list stays as it is. Items from an outlet that is not on it will not appear at all.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CategoryHeader</name>
    <message>
        <source>Added automatically when you track a company.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seen publishing about a company you track. Off until you turn them on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2/%3 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyAccordion</name>
    <message numerus="yes">
        <source>%n story(s) — open %1</source>
        <translation>
            <numerusform>%n story — open %1</numerusform>
            <numerusform>%n stories — open %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <translation>
            <numerusform>%n more</numerusform>
            <numerusform>%n more</numerusform>
        </translation>
    </message>
    <message>
        <source>Looking for feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Reading %n feed(s)</source>
        <translation>
            <numerusform>Reading %n feed</numerusform>
            <numerusform>Reading %n feeds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyDetail</name>
    <message>
        <source>%1 stories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyForms</name>
    <message>
        <source>Needs a full domain, such as example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not be stored: the database refused it. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found nothing but a news search — the site declares no feeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found %1 and %2.</source>
        <extracomment>&quot;Found 2 feeds and 1 link.&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n feed(s)</source>
        <translation>
            <numerusform>%n feed</numerusform>
            <numerusform>%n feeds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n link(s)</source>
        <translation>
            <numerusform>%n link</numerusform>
            <numerusform>%n links</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove %1, its %2 and %3?</source>
        <extracomment>&quot;Remove Acme, its 2 feeds and 40 stored items?&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n stored item(s)</source>
        <translation>
            <numerusform>%n stored item</numerusform>
            <numerusform>%n stored items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CompanyHeader</name>
    <message>
        <source>Back to all companies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompanyList</name>
    <message>
        <source>Companies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoverageNote</name>
    <message>
        <source>turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Few outlets showing for %1. Learning new sources is off, so items from outlets outside your list are kept but not shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n other(s)</source>
        <translation>
            <numerusform>%1 and %n other</numerusform>
            <numerusform>%1 and %n others</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeliveryBadge</name>
    <message>
        <source>GN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google News search results. Links go through Google&apos;s redirector.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A feed published by the site itself.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayedSourceRow</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayedSourcesView</name>
    <message>
        <source>all companies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources showing in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing has published yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources with no items do not appear here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiding a source here only affects what you see. To stop searching it, use the sources list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EdgeBack</name>
    <message>
        <source>Back to companies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCompanyRow</name>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCompanyView</name>
    <message>
        <source>Remove company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acme Corp, Acme Inc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra names for the wire and Google News queries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A desktop notification for each new story graded this high or higher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High and notable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditFeedForm</name>
    <message>
        <source>A user name or password goes under Access, not in the address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the secret in the login keyring…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAuth apps are not supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetched as soon as you save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to %1 feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feed goes with the items it brought, and its secret leaves the login keyring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feed goes with the items it brought.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the items come from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Google News search for the company&apos;s name. It always returns something, which is why it is the fallback, and what it returns is whichever outlets Google ranked. Links go through Google&apos;s redirector rather than to the publisher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A feed the site publishes itself. Narrower and slower moving than a search, and the only way to read a company&apos;s own words rather than coverage of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Google News</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RSS feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newsroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feed URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.com/newsroom/feed.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A feed if there is one. A page works too — it gets parsed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tier sets how much weight this carries when it corroborates a story.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rebuilt from the company&apos;s name, so renaming the company changes what it looks for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving clears this and tries again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyCompanies</name>
    <message>
        <source>No companies yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one below and paste its domain.
Feeds are found from there.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailingRow</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n failure(s): %1</source>
        <translation>
            <numerusform>%n failure: %1</numerusform>
            <numerusform>%n failures: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailingView</name>
    <message>
        <source>FEEDS FAILING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds failing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>retry all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry all failing feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failing feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything is being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A feed is switched off after eight failures in a row. Retrying clears the count and fetches it fresh.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedRow</name>
    <message>
        <source>Read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit this feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedValues</name>
    <message>
        <source>None — open feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>API key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name and password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OAuth app — not supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the secret cannot be sent as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already has this feed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not added: %1 has all the feeds it can keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved: the database refused it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The login keyring is locked: nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No secret store is running: nothing was saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs access — add a key, token or password in the feed&apos;s settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access refused — check the key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press releases</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investor relations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>National</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a feed — the page loads but has no items in it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a usable address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>address refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>redirect from a public to a private address refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access: the secret store is locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access: no secret store is running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No access: the secret store holds no secret for this feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedsView</name>
    <message>
        <source>%1 feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What gets polled. RSS is the site&apos;s own feed; GN is a Google News search for the company&apos;s name, which is the fallback when a site publishes no feed. Which outlets are worth reading is the source list, on the bar above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a feed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSection</name>
    <message>
        <source>REQUIRED</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearningPanel</name>
    <message>
        <source>WHEN A NEW OUTLET PUBLISHES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a new outlet publishes</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove %n for good?</source>
        <translation>
            <numerusform>Remove %n for good?</numerusform>
            <numerusform>Remove %n for good?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n collected outlet(s) are switched off</source>
        <translation>
            <numerusform>%n collected outlet is switched off</numerusform>
            <numerusform>%n collected outlets are switched off</numerusform>
        </translation>
    </message>
    <message>
        <source>cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only outlets the list collected on its own. Seeded and hand-added ones keep their row, since a seeded one deleted here could never come back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkCardsRow</name>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkEntries</name>
    <message>
        <source>Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkFields</name>
    <message>
        <source>Remove this link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the link %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to call it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to call the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD A LINK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a %1 link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogoEditor</name>
    <message>
        <source>Teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Violet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read an image from that URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>https://example.com/logo.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logo image address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the image at this address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or pick a colour for the lettered tile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Rescan Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark All Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NavigationHeader</name>
    <message>
        <source>Companies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to companies</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message numerus="yes">
        <source>%n feed(s) · edit</source>
        <translation>
            <numerusform>%n feed · edit</numerusform>
            <numerusform>%n feeds · edit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n company(s)</source>
        <translation>
            <numerusform>%n company</numerusform>
            <numerusform>%n companies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed(s)</source>
        <translation>
            <numerusform>%n feed</numerusform>
            <numerusform>%n feeds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed URL(s) polled for %1</source>
        <translation>
            <numerusform>%n feed URL polled for %1</numerusform>
            <numerusform>%n feed URLs polled for %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n feed URL(s) polled across %1</source>
        <translation>
            <numerusform>%n feed URL polled across %1</numerusform>
            <numerusform>%n feed URLs polled across %1</numerusform>
        </translation>
    </message>
    <message>
        <source>next %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every %1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some feeds failing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All feeds working</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n failing</source>
        <translation>
            <numerusform>%n failing</numerusform>
            <numerusform>%n failing</numerusform>
        </translation>
    </message>
    <message>
        <source>What is failing, and why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PanelView</name>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top stories</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaywallBadge</name>
    <message>
        <source>$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>$/M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needs a subscription to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A few articles free, then it asks you to subscribe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaywallMenu</name>
    <message>
        <source>Paywall: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaywallStrip</name>
    <message>
        <source>Paywalled, %1/%2 on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the explanation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PAYWALLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paywalled outlets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A list kept by hand, not something measured: nothing here reads an article, so no paywall is ever actually met. Switch them off, then turn back on the ones you subscribe to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PublisherTile</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message>
        <source>hidden</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RefreshButton</name>
    <message>
        <source>scans every %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemovalArea</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanHelp</name>
    <message>
        <source>Scanning now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not scanned yet · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned just now · %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanned %1 ago · %2</source>
        <extracomment>&quot;Scanned 4m ago · every 15m&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Search stored stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to find in the titles and summaries of stored items</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message numerus="yes">
        <source>Searched for the first words only; %n more ignored</source>
        <translation>
            <numerusform>Searched for the first words only; %n more ignored</numerusform>
            <numerusform>Searched for the first words only; %n more ignored</numerusform>
        </translation>
    </message>
    <message>
        <source>Stories matching %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing stored matches “%1”</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsLabels</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Forever</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Six months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A year</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ago</source>
        <extracomment>How long ago the last scan was: &quot;4m ago&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message numerus="yes">
        <source>Delete all %n stored items? The next scan brings back only what the feeds still carry.</source>
        <translation>
            <numerusform>Delete all %n stored item? The next scan brings back only what the feeds still carry.</numerusform>
            <numerusform>Delete all %n stored items? The next scan brings back only what the feeds still carry.</numerusform>
        </translation>
    </message>
    <message>
        <source>Slide the headline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a tooltip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds send a conditional request, so an unchanged one costs almost nothing. Five minutes is only worth it if you are watching something break.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long headlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A row too narrow for its headline either slides it under the pointer or floats it above. Doing both means the tooltip covers the line it is explaining.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark all read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark last day unread</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Show %n hidden</source>
        <translation>
            <numerusform>Show %n hidden</numerusform>
            <numerusform>Show %n hidden</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep items for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied after every scan. What a feed still carries is a few days at most, so shortening this throws away history that will not come back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all stories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Companies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feeds polled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failing feeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last scan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SeverityDot</name>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>routine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide this story</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Severity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rest on the mark for three seconds, then press it to hide the story.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkeletonRows</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SortControl</name>
    <message>
        <source>newest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a–z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourceBar</name>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more carrying news</source>
        <translation>
            <numerusform>%n more carrying news</numerusform>
            <numerusform>%n more carrying news</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SourceRow</name>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SourcesView</name>
    <message>
        <source>Search sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sources on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list decides which publishers you see, not where news is fetched from. Items arrive from each company&apos;s feeds; what is not tracked never appears here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sources</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryBranch</name>
    <message>
        <source>%1, read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, unread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoryCount</name>
    <message numerus="yes">
        <source>%n story(s)</source>
        <translation>
            <numerusform>%n story</numerusform>
            <numerusform>%n stories</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TimeWindowBar</name>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 12 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TopSlotRow</name>
    <message>
        <source>7d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing scanned yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quiet since %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Twisty</name>
    <message>
        <source>Collapse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
