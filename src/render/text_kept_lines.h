// The lines of the last few long texts that stand where the height of all their lines puts them.
//
// A wrapped text in the middle or at the bottom of its box is placed by the height of all its lines, and the line
// breaks of a paragraph depend on where it starts, so finding the lines that show means finding every line before
// them. The lines are kept, so that each draw after the first lays out only what shows.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "render/text_pieces.h"

namespace velto {

// Every line of a text, as one layout of all of it breaks them.
struct KeptLines {
    std::vector<PieceLine> lines;
    float height = 0;  // of all the lines, as one layout of the whole text gives it
};

// The lines of a request, found by `find` unless the same text was asked for lately with the same font, spans,
// width, wrapping, alignment and line spacing. Only the few texts asked for last are kept. Never null.
std::shared_ptr<const KeptLines> TextKeptLines(const TextRequest& request, const std::function<KeptLines()>& find);

// Frees every line that is kept, as at shutdown; the lines already handed out stay valid.
void TextKeptLinesFree();

}  // namespace velto
