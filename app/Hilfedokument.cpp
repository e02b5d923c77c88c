// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfedokument.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace grepton {

namespace {

constexpr auto Muster = QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

QString Entity(const QString& name) {
    static const QMap<QString, QString> benannt{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                                {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        if (ok && code > 0 && code <= 0x10FFFF) {
            const char32_t zeichen = code;
            return QString::fromUcs4(&zeichen, 1);
        }
        return {};
    }
    return benannt.value(name.toLower());
}

// The text between the pieces: each piece runs from `anfang` to the first
// `ende` after it; one that is never closed stays, with all after it.
QString OhneStuecke(const QString& text, QLatin1StringView anfang, QLatin1StringView ende) {
    QString rest;
    qsizetype von = 0;
    for (;;) {
        const qsizetype a = text.indexOf(anfang, von);
        const qsizetype e = a < 0 ? -1 : text.indexOf(ende, a + anfang.size());
        if (e < 0) break;
        rest += QStringView(text).mid(von, a - von);
        von = e + ende.size();
    }
    rest += QStringView(text).mid(von);
    return rest;
}

// The value of the attribute in a start tag; empty when it has none.
QString Attribut(QStringView tag, const QString& name) {
    static QMap<QString, QRegularExpression> muster;
    auto it = muster.find(name);
    if (it == muster.end())
        it = muster.insert(name, QRegularExpression(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]+)\"").arg(name), Muster));
    return it->match(tag).captured(1);
}

// The elements <name ...>inhalt</name> of any of the names, in order, as the
// lazy pattern <(name)\b[^>]*>(.*?)</\1> finds them, in linear time: once a
// name has no closing tag after some point, no later element of it can close.
struct Element {
    QString name;     // as in `namen`
    QStringView tag;  // the start tag without "<" and ">"
    QStringView inhalt;
};

// `pflicht`, when given, is an attribute the start tag must have to count.
std::vector<Element> Elemente(QStringView text, const QStringList& namen, const QString& pflicht = {}) {
    std::vector<Element> gefunden;
    QList<bool> offen(namen.size(), true);
    for (qsizetype i = text.indexOf(QLatin1Char('<')); i >= 0; i = text.indexOf(QLatin1Char('<'), i + 1)) {
        for (qsizetype n = 0; n < namen.size(); ++n) {
            const QString& name = namen[n];
            const qsizetype nach = i + 1 + name.size();
            if (!offen[n] || !text.mid(i + 1).startsWith(name, Qt::CaseInsensitive)) continue;
            if (nach < text.size() && (text[nach].isLetterOrNumber() || text[nach] == QLatin1Char('_'))) continue;
            const qsizetype tagEnde = text.indexOf(QLatin1Char('>'), nach);
            if (tagEnde < 0) return gefunden;  // no tag after this one can end
            if (!pflicht.isEmpty() && name != QLatin1String("style") &&
                Attribut(text.mid(i + 1, tagEnde - i - 1), pflicht).isEmpty())
                continue;
            const QString schluss = QStringLiteral("</") + name + QLatin1Char('>');
            const qsizetype zu = text.indexOf(schluss, tagEnde + 1, Qt::CaseInsensitive);
            if (zu < 0) {
                offen[n] = false;
                continue;
            }
            gefunden.push_back({name, text.mid(i + 1, tagEnde - i - 1), text.mid(tagEnde + 1, zu - tagEnde - 1)});
            i = zu + schluss.size() - 1;
            break;
        }
    }
    return gefunden;
}

// The text of an HTML fragment: tags dropped, entities decoded, blanks folded.
QString Klartext(const QString& html) {
    static const QRegularExpression entity(QStringLiteral("&(#?[A-Za-z0-9]+);"));
    QString text = OhneStuecke(html, QLatin1StringView("<"), QLatin1StringView(">"));
    QString ergebnis;
    qsizetype von = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString ersatz = Entity(m.captured(1));
        ergebnis += text.mid(von, m.capturedStart() - von) + (ersatz.isEmpty() ? m.captured() : ersatz);
        von = m.capturedEnd();
    }
    ergebnis += text.mid(von);
    return ergebnis.simplified();
}

}  // namespace

std::optional<Hilfedokument> Hilfedokument::Lesen(const QString& html) {
    static const QRegularExpression ort(QStringLiteral("\\bid\\s*=\\s*\"([^\"]+)\""), Muster);
    const QString text = OhneStuecke(html, QLatin1StringView("<!--"), QLatin1StringView("-->"));

    Hilfedokument d;
    for (const Element& e :
         Elemente(text, {QStringLiteral("style"), QStringLiteral("section")}, QStringLiteral("id"))) {
        if (e.name == QLatin1String("style")) {
            if (d.stil_.isNull()) d.stil_ = e.inhalt.toString();
            continue;
        }
        const QString id = Attribut(e.tag, QStringLiteral("id"));
        if (id.isEmpty() || d.orte_.contains(id)) continue;
        const auto ueberschrift = Elemente(e.inhalt, {QStringLiteral("h1")});
        Seite s{id, ueberschrift.empty() ? QString() : Klartext(ueberschrift.front().inhalt.toString()),
                e.inhalt.toString()};
        d.orte_.insert(s.id, s.id);
        for (auto o = ort.globalMatch(s.inhalt); o.hasNext();) {
            const QString platz = o.next().captured(1);
            if (!d.orte_.contains(platz)) d.orte_.insert(platz, s.id);
        }
        d.seiten_.push_back(std::move(s));
    }
    if (d.seiten_.empty()) return std::nullopt;
    if (const Seite* index = d.Finde(QStringLiteral("index"))) d.IndexLesen(index->inhalt);
    return d;
}

std::optional<Hilfedokument> Hilfedokument::Laden(const QString& pfad) {
    // A pipe or a device would never end; a huge file is no help document.
    const QFileInfo info(pfad);
    if (!info.isFile() || info.size() > GroessteDatei) return std::nullopt;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhalt = datei.read(GroessteDatei + 1);
    if (inhalt.size() > GroessteDatei) return std::nullopt;
    return Lesen(QString::fromUtf8(inhalt));
}

void Hilfedokument::IndexLesen(const QString& inhalt) {
    static const QRegularExpression verweis(QStringLiteral("<a\\b[^>]*\\bhref\\s*=\\s*\"#([^\"]+)\"[^>]*>(.*?)</a>"),
                                            Muster);
    static const QRegularExpression schluesselwoerter(QStringLiteral("\\bclass\\s*=\\s*\"keywords\""), Muster);
    QStringView liste;
    for (const Element& dl : Elemente(inhalt, {QStringLiteral("dl")})) {
        if (schluesselwoerter.match(dl.tag).hasMatch()) {
            liste = dl.inhalt;
            break;
        }
    }
    QString stichwort;
    for (const Element& e : Elemente(liste, {QStringLiteral("dt"), QStringLiteral("dd")})) {
        if (e.name == QLatin1String("dt")) {
            stichwort = Klartext(e.inhalt.toString());
            continue;
        }
        // Links are short: the pattern stays within one entry.
        const auto v = verweis.match(e.inhalt);
        // An entry that leads nowhere is left out rather than shown broken.
        if (stichwort.isEmpty() || !v.hasMatch() || !orte_.contains(v.captured(1))) continue;
        Eintrag& eintrag = index_[stichwort.toLower()];
        if (eintrag.stichwort.isEmpty()) eintrag.stichwort = stichwort;
        eintrag.themen.push_back({v.captured(1), Klartext(v.captured(2))});
    }
}

const Hilfedokument::Seite* Hilfedokument::Finde(const QString& id) const {
    for (const Seite& s : seiten_)
        if (s.id == id) return &s;
    return nullptr;
}

QString Hilfedokument::SeiteZu(const QString& ziel) const { return orte_.value(ziel); }

QString Hilfedokument::Titel(const QString& seite) const {
    const Seite* s = Finde(seite);
    return s ? s->titel : QString();
}

QString Hilfedokument::Html(const QString& seite) const {
    const Seite* s = Finde(seite);
    if (!s) return {};
    return QStringLiteral("<html><head><title>%1</title><style>%2</style></head><body>%3</body></html>")
        .arg(s->titel.toHtmlEscaped(), stil_, s->inhalt);
}

QString Hilfedokument::ErsteSeite() const { return seiten_.empty() ? QString() : seiten_.front().id; }

QStringList Hilfedokument::Stichwoerter() const {
    QStringList woerter;
    for (const Eintrag& e : index_) woerter << e.stichwort;
    return woerter;
}

std::vector<Hilfedokument::Thema> Hilfedokument::Themen(const QString& stichwort) const {
    return index_.value(stichwort.trimmed().toLower()).themen;
}

}  // namespace grepton
