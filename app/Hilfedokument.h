// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A help document: one HTML file whose top-level <section id="..."> elements
// are the pages (each titled by its <h1>), whose element ids are the places
// a link or a keyword can lead to, and whose section "index" holds the
// keyword index as a <dl class="keywords">: each <dt> a keyword, each <dd>
// after it one link to a topic.
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace grepton {

class Hilfedokument {
public:
    struct Thema {
        QString ziel;   // a page id or the id of a place inside a page
        QString titel;  // the link text of the index entry
    };

    // Empty when the text holds no page.
    static std::optional<Hilfedokument> Lesen(const QString& html);
    // Empty when the file is no regular file, is larger than GroessteDatei,
    // cannot be read or holds no page.
    static std::optional<Hilfedokument> Laden(const QString& pfad);
    static constexpr qint64 GroessteDatei = qint64{16} << 20;

    // The page that holds `ziel`; empty when there is none.
    QString SeiteZu(const QString& ziel) const;
    QString Titel(const QString& seite) const;
    // The page as a document of its own, with the document's style.
    QString Html(const QString& seite) const;
    QString ErsteSeite() const;  // empty for an empty document

    // Every keyword that has a topic, in alphabetical order.
    QStringList Stichwoerter() const;
    // The topics of a keyword, whatever its case; empty for an unknown one.
    std::vector<Thema> Themen(const QString& stichwort) const;

private:
    struct Seite {
        QString id;
        QString titel;
        QString inhalt;
    };
    struct Eintrag {
        QString stichwort;
        std::vector<Thema> themen;
    };

    void IndexLesen(const QString& inhalt);
    const Seite* Finde(const QString& id) const;

    std::vector<Seite> seiten_;
    QMap<QString, QString> orte_;   // place id -> page id
    QMap<QString, Eintrag> index_;  // keyword folded to lower case -> entry
    QString stil_;
};

}  // namespace grepton
