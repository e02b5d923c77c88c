// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand-over of the selected pump and cup to the separate selection
// program `Tarvik`, over a local-socket conversation with topic "System".
#include <QString>

namespace grepton {

struct Sitzung;

// "VACPUMP:" + pump + ";VACCUP:" + the caption of afType, at most 255 characters.
QString UebergabeBefehl(const Sitzung& sitzung);

// The socket of the conversation: `Tarvik` in $XDG_RUNTIME_DIR, else /tmp/Tarvik-<uid>.
QString TarvikSocket();

// Opens a new conversation (starting the server once if none answers), sends
// the command and returns without waiting for a reply. Silent on every failure.
void Uebergeben(const Sitzung& sitzung);

}  // namespace grepton
