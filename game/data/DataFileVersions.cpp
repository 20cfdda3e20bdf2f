/*
 * Gives the built-in version number for a data file, which the start-up update compares with the
 * version listed in the bucket.
 */
#include "game/data/DataFileVersions.h"

namespace game {

float DataFileVersions::VersionOf(CSVFileToUpdate file) const {
    switch (file) {
        case CSVFileToUpdate::CardCreditAndAmounts:
            return cardCreditAndAmountsVersion;
        case CSVFileToUpdate::KorvansActionCards:
            return korvansActionCardsVersion;
        case CSVFileToUpdate::Interrogation:
            return interrogationVersion;
        case CSVFileToUpdate::Localization:
            return localizationVersion;
        case CSVFileToUpdate::PerpActionCards:
            return perpActionCardsVersion;
        case CSVFileToUpdate::PerpDecks:
            return perpDecksVersion;
        case CSVFileToUpdate::PerpDetails:
            return perpDetailsVersion;
    }
    // Reached only by a value that is no member of the enum.
    return 0;
}

}  // namespace game
