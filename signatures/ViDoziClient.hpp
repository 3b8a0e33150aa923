#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/HttpClient.hpp"
#include "signatures/ConAssinVidozi.hpp"

// What the run knows of the note a document is made of.
struct TViDoziNote {
    int EntCodigo = 0;
    std::string EmpData;  // "dd/mm/yyyy"
    int Id = 0;           // the note's source row, 0 or less when none
};

// The two calls to the e-signature service (ViDozi) for one document, and what is stored of
// their answers (CON_ASSIN_VIDOZI). Both are POSTs to the entity's base URL with the envelope
// as body, 600000 ms each; the access token rides in the query and never reaches a log line.
// A call that cannot be made, and an answer to store that does not read, raise.
class TViDoziClient {
public:
    // Creates the document: 200 or 201 stores the answered document; 409 for a numbered
    // document stores the conflict, or queries the document the service already has; any
    // other status is logged.
    static void Criar(IConnection& AConnection, const TDocument& AEnvelope,
                      const std::string& ABaseUrl, const std::string& AToken,
                      const TViDoziNote& ANote, const std::string& AIdExterno,
                      const std::string& ABaseName);
    // Queries the service's document AIdDocument; only an answer 201 is stored.
    static void Consultar(IConnection& AConnection, const TDocument& AEnvelope, int AIdDocument,
                          const std::string& ABaseUrl, const std::string& AToken,
                          const TViDoziNote& ANote, const std::string& AIdExterno,
                          const std::string& ABaseName);

    // AText with the value of every "access_token=" hidden.
    static std::string MaskToken(const std::string& AText);
    // The reason phrase of an HTTP status ("Conflict" for 409).
    static std::string StatusText(int AStatus);
};
