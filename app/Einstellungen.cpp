// SPDX-License-Identifier: GPL-3.0-or-later
#include "Einstellungen.h"

#include <cctype>

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <utility>
#include <vector>

#include "DateiSchreiben.h"

namespace grepton {

namespace {

const QByteArray Abschnitt = "Options";
const QByteArray Schluessel = "Starthlp";
// The recent calculation files, newest first: Datei1 to Datei4.
const QByteArray DateiSchluessel = "Datei";
constexpr int DateiAnzahl = 4;

// Profile names compare without regard to case.
bool GleicherName(const QByteArray& a, const QByteArray& b) { return a.trimmed().compare(b, Qt::CaseInsensitive) == 0; }

// The section name of a "[name]" line.
std::optional<QByteArray> AbschnittsName(const QByteArray& zeile) {
    const QByteArray z = zeile.trimmed();
    const qsizetype ende = z.indexOf(']');
    if (!z.startsWith('[') || ende < 0) return std::nullopt;
    return z.mid(1, ende - 1);
}

bool Ziffer(char c, bool hex) {
    const auto u = static_cast<unsigned char>(c);
    return hex ? std::isxdigit(u) != 0 : std::isdigit(u) != 0;
}

bool IstSchluessel(const QByteArray& zeile, const QByteArray& name) {
    const qsizetype gleich = zeile.indexOf('=');
    return gleich >= 0 && GleicherName(zeile.left(gleich), name);
}

struct Profil {
    QByteArrayList zeilen;
    QByteArray zeilenende = "\n";
};

// Nothing when the file exists but cannot be read; an empty profile when there is no file.
std::optional<Profil> ProfilLesen(const QString& datei) {
    Profil profil;
    QFile f(datei);
    if (!f.exists()) return profil;
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray inhalt = f.readAll();
    if (inhalt.contains("\r\n")) profil.zeilenende = "\r\n";
    profil.zeilen = inhalt.split('\n');
    if (!profil.zeilen.isEmpty() && profil.zeilen.last().isEmpty()) profil.zeilen.removeLast();
    for (QByteArray& z : profil.zeilen)
        if (z.endsWith('\r')) z.chop(1);
    return profil;
}

// Index of the first "[Options]" line and of a key's line in it, -1 when missing.
struct Fundstelle {
    qsizetype abschnitt = -1;
    qsizetype schluessel = -1;
    qsizetype letzteZeile = -1;  // last non-blank line of the section
};

Fundstelle Suchen(const QByteArrayList& zeilen, const QByteArray& schluessel) {
    Fundstelle fund;
    bool drin = false;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (const auto name = AbschnittsName(zeilen[i])) {
            if (drin) break;
            drin = GleicherName(*name, Abschnitt);
            if (drin) fund.abschnitt = fund.letzteZeile = i;
        } else if (drin) {
            if (!zeilen[i].trimmed().isEmpty()) fund.letzteZeile = i;
            if (fund.schluessel < 0 && IstSchluessel(zeilen[i], schluessel)) fund.schluessel = i;
        }
    }
    return fund;
}

void Eintragen(QByteArrayList& zeilen, const QByteArray& schluessel, const QByteArray& wert) {
    const Fundstelle fund = Suchen(zeilen, schluessel);
    const QByteArray eintrag = schluessel + "=" + wert;
    if (fund.schluessel >= 0) {
        zeilen[fund.schluessel] = eintrag;
    } else if (fund.abschnitt >= 0) {
        zeilen.insert(fund.letzteZeile + 1, eintrag);
    } else {
        if (!zeilen.isEmpty() && !zeilen.last().trimmed().isEmpty()) zeilen.append(QByteArray());
        zeilen << "[" + Abschnitt + "]" << eintrag;
    }
}

// A profile integer as a truth value: decimal, or hexadecimal after "0x";
// zero is off, any other number on, and no number at all gives nothing.
std::optional<bool> ProfilZahlWahr(const QByteArray& wert) {
    QByteArray z = wert.trimmed();
    if (z.startsWith('-')) z.remove(0, 1);
    const bool hex = z.size() > 2 && (z.startsWith("0x") || z.startsWith("0X")) && Ziffer(z[2], true);
    if (hex) z.remove(0, 2);
    qsizetype ziffern = 0;
    while (ziffern < z.size() && Ziffer(z[ziffern], hex)) ++ziffern;
    if (ziffern == 0) return std::nullopt;
    // Only zero against non-zero matters, so no value is built and none can overflow.
    return z.left(ziffern).count('0') != ziffern;
}

[[noreturn]] void Melden(const QString& datei, const QString& grund) {
    throw EinstellungsFehler(
        QStringLiteral("Cannot write the settings file \"%1\": %2").arg(QDir::toNativeSeparators(datei), grund));
}

}  // namespace

EinstellungsFehler::EinstellungsFehler(const QString& text) : std::runtime_error(text.toStdString()) {}

QString EinstellungsDatei() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Greptn12.ini"));
}

namespace {

// The value of a key of [Options], none when the file or the key is missing.
std::optional<QByteArray> Wert(const std::optional<Profil>& profil, const QByteArray& schluessel) {
    if (!profil) return std::nullopt;
    const Fundstelle fund = Suchen(profil->zeilen, schluessel);
    if (fund.schluessel < 0) return std::nullopt;
    const QByteArray& zeile = profil->zeilen[fund.schluessel];
    return zeile.mid(zeile.indexOf('=') + 1);
}

// Writes the keys into [Options] and keeps every other section and key.
void Schreiben(const std::vector<std::pair<QByteArray, QByteArray>>& eintraege) {
    const QString datei = EinstellungsDatei();
    std::optional<Profil> profil = ProfilLesen(datei);
    // Writing over a file that could not be read would lose its other entries.
    if (!profil) Melden(datei, QStringLiteral("it cannot be read"));
    for (const auto& [schluessel, wert] : eintraege) Eintragen(profil->zeilen, schluessel, wert);
    if (!QDir().mkpath(QFileInfo(datei).absolutePath())) Melden(datei, QStringLiteral("no folder for it"));
    const QByteArray inhalt = profil->zeilen.join(profil->zeilenende) + profil->zeilenende;
    if (const auto grund = DateiSchreiben(QFile::encodeName(datei).toStdString(),
                                          {inhalt.constData(), static_cast<std::size_t>(inhalt.size())}))
        Melden(datei, QString::fromStdString(*grund));
}

}  // namespace

bool StarthilfeAn() {
    const auto wert = Wert(ProfilLesen(EinstellungsDatei()), Schluessel);
    return !wert || ProfilZahlWahr(*wert).value_or(true);
}

void StarthilfeAusschalten() { Schreiben({{Schluessel, "0"}}); }

QStringList ZuletztGeoeffnet() {
    const std::optional<Profil> profil = ProfilLesen(EinstellungsDatei());
    QStringList dateien;
    for (int i = 1; i <= DateiAnzahl; ++i)
        if (const auto wert = Wert(profil, DateiSchluessel + QByteArray::number(i)); wert && !wert->isEmpty())
            dateien << QString::fromUtf8(*wert);
    return dateien;
}

namespace {

// The list as the first `schluessel` of Datei1 to Datei4; those after its end are emptied.
void ZuletztSchreiben(const QStringList& dateien, qsizetype schluessel) {
    std::vector<std::pair<QByteArray, QByteArray>> eintraege;
    for (qsizetype i = 0; i < schluessel && i < DateiAnzahl; ++i)
        eintraege.emplace_back(DateiSchluessel + QByteArray::number(i + 1),
                               i < dateien.size() ? dateien[i].toUtf8() : QByteArray());
    Schreiben(eintraege);
}

}  // namespace

void ZuletztGeoeffnetMerken(const QString& pfad) {
    // A line break cannot be kept in a profile line.
    if (pfad.contains(QLatin1Char('\n')) || pfad.contains(QLatin1Char('\r'))) return;
    QStringList dateien = ZuletztGeoeffnet();
    dateien.removeAll(pfad);
    dateien.prepend(pfad);
    ZuletztSchreiben(dateien, dateien.size());
}

void ZuletztGeoeffnetVergessen(const QString& pfad) {
    QStringList dateien = ZuletztGeoeffnet();
    const qsizetype vorher = dateien.size();
    if (dateien.removeAll(pfad) > 0) ZuletztSchreiben(dateien, vorher);
}

}  // namespace grepton
