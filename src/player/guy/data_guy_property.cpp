/*
 * Ties the fields of a player's checkpoint record to the document elements that hold them.
 */
#include "player/guy/data_guy_property.h"

#include "core/common/utils.h"
#include "platform/storage/document.h"

namespace Varnel::Game {

void DataGuyProperty::Describe(Document<DataGuyProperty>& doc) {
    // The element names are part of the stored form: a record with other names would no longer
    // match. Only jetBoxPos is given a further rule, Utils::RequireInLevel.
    doc.Element("gunA", &DataGuyProperty::gunA)
        .Element("gunB", &DataGuyProperty::gunB)
        .Element("gunBig", &DataGuyProperty::gunBig)
        .Element("isJet", &DataGuyProperty::isJet)
        .Element("isHelmet", &DataGuyProperty::isHelmet)
        .Element("isShoes", &DataGuyProperty::isShoes)
        .Element("jetCount", &DataGuyProperty::jetCount)
        .Element("jetBoxPos", &DataGuyProperty::jetBoxPos, Utils::RequireInLevel)
        .Element("guyName", &DataGuyProperty::guyName)
        .Element("guyId", &DataGuyProperty::guyId);
}

}  // namespace Varnel::Game
