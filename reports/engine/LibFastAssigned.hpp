#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/core/ReportParams.hpp"

// The validation stamp of a printed PDF: a QR code and a footer line pointing to an online
// record of the document, whose final form holds the MD5 of the exact file, its size, a
// download link to a stored copy and the creation time.
//
// The online side is the validation project's hosted services (sign-in by e-mail and password,
// a realtime database, a storage bucket) and the maker's URL shortener, all settings of
// Vuvivova.ini (ValidacaoApiKey, ValidacaoProjeto, ValidacaoBancoUrl, ValidacaoBucket,
// ValidacaoEmail, ValidacaoSenha, ValidacaoAuthUrl, ValidacaoStorageUrl, ValidacaoSite,
// EncurtadorUrl, EncurtadorChave). Without an API key nothing is stamped or sent.
//
// A print that asks for the stamp (the filter's "validarRelatorio") goes through Prepare
// before its layout and through Written once its PDF is on disk, on the same thread:
//   Prepare: signs in (a refusal leaves the report unstamped), writes the placeholder record
//     under root/CNPJ/"Contabil" and takes its generated key, shortens the validation link
//     (the long link when the shortener fails) and puts the QR code and the footer line into
//     the band "PageFooter1" (a template without it is printed as it is, nothing is sent);
//   Written: hashes the file, stores it (application/pdf) and writes the final record
//     synchronously (a failure is logged); a file that could not be stored has its
//     placeholder deleted.
class TlibFastAssigned {
public:
    // Installs the stamp as the report engine's validation seam.
    static void Install();

    static void Prepare(nlohmann::ordered_json& ATemplate, const TReportParams& AParams);
    static void Written(const std::string& APdfFile, const TReportParams& AParams);

    // "site/Master/<CNPJ>/Contabil/<key>" from the record path's segments, each URL-encoded.
    static std::string CaminhoRegistro(const std::vector<std::string>& ASegments);
    // The MD5 the shortener checks: its shared text and the local year, month, day and hour.
    static std::string HashEncurtador(const std::string& AChave);
};
