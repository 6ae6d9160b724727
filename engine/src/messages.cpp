/*
 * Supplies the German and English texts for a refused job and for a field text that is no whole
 * number. rejectionMessage returns a view of a string literal, which stays valid throughout the
 * program; conversionMessage builds a new string because it quotes the typed text.
 */
#include <spaltwerk/engine/messages.h>

namespace spaltwerk::engine {

namespace {

// Filled by position in messagesOf, so the German text comes first in each pair.
struct MessagePair {
    std::string_view german;
    std::string_view english;
};

// Each text begins and ends with one blank.
MessagePair messagesOf(Rejection rejection) {
    switch (rejection) {
        case Rejection::NothingEntered:
            return {" Nichts eingegeben! ", " Nothing endered! "};
        case Rejection::PartNotSmallerThanWhole:
            return {" Eine Teilmenge ist größer wie das Ganze! ",
                    " One subset ist greater than all! "};
        case Rejection::IncompletePair:
            return {" Teilmenge oder Anz. Teile ist nicht gefüllt! ",
                    " Count or subset are empty! "};
        case Rejection::TooManyPiecesPerWhole:
            return {" Das Ganze kann max. nur 29 x geteilt werden! ",
                    " Max. subsets in one all = 29! "};
        case Rejection::TooManyParts:
            return {" Max. 1024 Teile eingeben! ", " Enter max. 1024 Subsets! "};
        case Rejection::DuplicateSize:
            return {" Doppelte Teilgröße! ", " Double subset! "};
    }
    // Reached only by a value that none of the cases lists.
    return {"", ""};
}

}  // namespace

std::string_view rejectionMessage(Rejection rejection, bool english) {
    const MessagePair pair = messagesOf(rejection);
    return english ? pair.english : pair.german;
}

// The English wording equals the what() text of ConversionError, so a change to one needs the same
// change in the other.
std::string conversionMessage(std::string_view fieldText, bool english) {
    const std::string_view after =
        english ? "' is not a valid whole number." : "' ist keine gültige ganze Zahl.";
    std::string message = "'";
    message.append(fieldText).append(after);
    return message;
}

}  // namespace spaltwerk::engine
