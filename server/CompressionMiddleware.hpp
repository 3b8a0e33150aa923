#pragma once
#include <string>

#include "server/http/Horse.hpp"

// Compresses text and JSON answers of more than 1024 bytes with gzip, or deflate when the
// client accepts only that, at the highest level.
void CompressionMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next);

constexpr size_t CompressionThreshold = 1024;

enum class TCompressionFormat { Gzip, Deflate };
// zlib's gzip or zlib (RFC 1950) stream of AData; empty when zlib fails.
std::string CompressBody(const std::string& AData, TCompressionFormat AFormat);
