/*
 * Fetches the server's KSeF configuration over the connection and reads its XML reply into a
 * record of certificates and keys. Each value is copied out of the parsed document, erased there
 * and moved into the member that bears the element's name. The reply and the working copies are
 * overwritten after use, and the record overwrites its own strings when it is destroyed.
 */
#include "client/ksef/operations/ServerKsefConfig.h"

#include "client/commons/connection/ExtendedRequest.h"
#include "client/ksef/api/PayloadCrypto.h"
#include "client/ksef/operations/KsefTexts.h"
#include "shared/datacore/requests/DatabaseClient.h"
#include "shared/foundation/application/Exceptions.h"
#include "shared/protocol/Errors.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <memory>

namespace Ksef2operations {

namespace {

// Lets unique_ptr free the document on every way out of the parser.
struct TDocFree
{
    void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
};

// Maps an element name to the record's member through a table of member pointers; an unknown name
// gives null. The number "mode" is not listed, because the parser converts it itself.
std::string* FieldOf(TServerSideKsefConfig& config, std::string_view name)
{
    struct TField
    {
        std::string_view Name;
        std::string TServerSideKsefConfig::*Member;
    };
    static constexpr TField Fields[] = {
        {"accesscert", &TServerSideKsefConfig::accesscert},
        {"accesskey", &TServerSideKsefConfig::accesskey},
        {"offlinecert", &TServerSideKsefConfig::offlinecert},
        {"offlinekey", &TServerSideKsefConfig::offlinekey},
        {"demoaccesscert", &TServerSideKsefConfig::demoaccesscert},
        {"demoaccesskey", &TServerSideKsefConfig::demoaccesskey},
        {"demoofflinecert", &TServerSideKsefConfig::demoofflinecert},
        {"demoofflinekey", &TServerSideKsefConfig::demoofflinekey},
    };
    for (const TField& field : Fields) {
        if (field.Name == name) {
            return &(config.*field.Member);
        }
    }
    return nullptr;
}

// The text of the element's first content item, overwritten in the parsed document once taken.
std::string TakeFirstText(xmlNode* element)
{
    // An element without content has no child node and gives an empty text.
    xmlNode* child = element->children;
    if (child == nullptr || child->content == nullptr) {
        return {};
    }
    // The copy has to be made before the loop, which zeroes the characters in place up to their
    // terminator.
    std::string text(reinterpret_cast<const char*>(child->content));
    for (xmlChar* c = child->content; *c != 0; ++c) {
        *c = 0;
    }
    return text;
}

} // namespace

// Names the same eight strings as the table in FieldOf; a new certificate or key member belongs in
// both, or it is released without being overwritten.
TServerSideKsefConfig::~TServerSideKsefConfig()
{
    for (std::string* text : {&accesscert, &accesskey, &offlinecert, &offlinekey, &demoaccesscert, &demoaccesskey,
                              &demoofflinecert, &demoofflinekey}) {
        Ksef2client::Wipe(*text);
    }
}

bool ParseServerSideKsefConfig(std::string_view reply, TServerSideKsefConfig& config)
{
    // The last two options keep libxml2 from printing its parse messages, which can quote parts of
    // the reply.
    const std::unique_ptr<xmlDoc, TDocFree> document(
        xmlReadMemory(reply.data(), static_cast<int>(reply.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    xmlNode* root = document ? xmlDocGetRootElement(document.get()) : nullptr;
    if (root == nullptr) {
        return false;
    }
    for (xmlNode* child = root->children; child != nullptr; child = child->next) {
        // White space between elements arrives as text nodes, which are passed over.
        if (child->type != XML_ELEMENT_NODE) {
            continue;
        }
        const std::string_view name(reinterpret_cast<const char*>(child->name));
        std::string value = TakeFirstText(child);
        if (name == "mode") {
            // Reads leading digits: "3" gives 3, and an empty element gives 0.
            config.mode = static_cast<std::int32_t>(std::strtol(value.c_str(), nullptr, 10));
        } else if (std::string* field = FieldOf(config, name)) {
            // A repeated element replaces the earlier value, which is overwritten first and not
            // merely released.
            Ksef2client::Wipe(*field);
            *field = std::move(value);
        }
        // Also reached for unknown elements, so their text is overwritten as well.
        Ksef2client::Wipe(value);
    }
    return true;
}

bool TServerKsefConfigSource::Load(TServerSideKsefConfig& config)
{
    std::string reply;
    try {
        reply = Clientcommons::ExecuteText(
            FConnection, Clientcommons::ExtendedRequest(Protocol::TExtendedAction::GetKsefConfig));
    } catch (const Datacore::EDatabaseError& refusal) {
        // A server without the switch only says "not available": the user learns what it lacks.
        if (refusal.Code() == Protocol::ERROR_OPERATION_NOT_AVAILABLE)
            throw Velmocommons::Exception(KsefCommonsText("ErrorServerKsefNotConfigured"));
        // Other refusals go on with their own type and code.
        throw;
    }
    // The result is held back so that the reply is overwritten whether or not it could be read.
    const bool read = ParseServerSideKsefConfig(reply, config);
    Ksef2client::Wipe(reply);
    return read;
}

} // namespace Ksef2operations
