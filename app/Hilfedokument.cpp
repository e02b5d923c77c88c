// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hilfedokument.h"

#include <QFile>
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

// The text of an HTML fragment: tags dropped, entities decoded, blanks folded.
QString Klartext(const QString& html) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&(#?[A-Za-z0-9]+);"));
    QString text = QString(html).remove(tag);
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
    static const QRegularExpression stil(QStringLiteral("<style[^>]*>(.*?)</style>"), Muster);
    static const QRegularExpression abschnitt(
        QStringLiteral("<section\\b[^>]*\\bid\\s*=\\s*\"([^\"]+)\"[^>]*>(.*?)</section>"), Muster);
    static const QRegularExpression ueberschrift(QStringLiteral("<h1\\b[^>]*>(.*?)</h1>"), Muster);
    static const QRegularExpression ort(QStringLiteral("\\bid\\s*=\\s*\"([^\"]+)\""), Muster);

    static const QRegularExpression kommentar(QStringLiteral("<!--.*?-->"), Muster);
    const QString text = QString(html).remove(kommentar);

    Hilfedokument d;
    d.stil_ = stil.match(text).captured(1);
    for (auto it = abschnitt.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        Seite s{m.captured(1), Klartext(ueberschrift.match(m.captured(2)).captured(1)), m.captured(2)};
        if (d.orte_.contains(s.id)) continue;
        d.orte_.insert(s.id, s.id);
        for (auto o = ort.globalMatch(s.inhalt); o.hasNext();) {
            const QString id = o.next().captured(1);
            if (!d.orte_.contains(id)) d.orte_.insert(id, s.id);
        }
        d.seiten_.push_back(std::move(s));
    }
    if (d.seiten_.empty()) return std::nullopt;
    if (const Seite* index = d.Finde(QStringLiteral("index"))) d.IndexLesen(index->inhalt);
    return d;
}

std::optional<Hilfedokument> Hilfedokument::Laden(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    return Lesen(QString::fromUtf8(datei.readAll()));
}

void Hilfedokument::IndexLesen(const QString& inhalt) {
    static const QRegularExpression liste(QStringLiteral("<dl\\b[^>]*\\bclass\\s*=\\s*\"keywords\"[^>]*>(.*?)</dl>"),
                                          Muster);
    static const QRegularExpression eintrag(QStringLiteral("<(dt|dd)\\b[^>]*>(.*?)</\\1>"), Muster);
    static const QRegularExpression verweis(QStringLiteral("<a\\b[^>]*\\bhref\\s*=\\s*\"#([^\"]+)\"[^>]*>(.*?)</a>"),
                                            Muster);
    QString stichwort;
    for (auto it = eintrag.globalMatch(liste.match(inhalt).captured(1)); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(1).compare(QLatin1String("dt"), Qt::CaseInsensitive) == 0) {
            stichwort = Klartext(m.captured(2));
            continue;
        }
        const auto v = verweis.match(m.captured(2));
        // An entry that leads nowhere is left out rather than shown broken.
        if (stichwort.isEmpty() || !v.hasMatch() || !orte_.contains(v.captured(1))) continue;
        Eintrag& e = index_[stichwort.toLower()];
        if (e.stichwort.isEmpty()) e.stichwort = stichwort;
        e.themen.push_back({v.captured(1), Klartext(v.captured(2))});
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
