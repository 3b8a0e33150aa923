#include "server/CompressionMiddleware.hpp"

#include <zlib.h>

std::string CompressBody(const std::string& AData, TCompressionFormat AFormat) {
    z_stream stream{};
    const int windowBits = AFormat == TCompressionFormat::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    std::string out(deflateBound(&stream, AData.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData.data()));
    stream.avail_in = static_cast<uInt>(AData.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

void CompressionMiddleware(THorseRequest& Req, THorseResponse& Res, const TNext& Next) {
    Next();
    const bool textual = Res.Kind == THorseResponse::TContentKind::Text ||
                         Res.Kind == THorseResponse::TContentKind::Json;
    if (!textual || Res.Body.size() <= CompressionThreshold || Res.HasHeader("Content-Encoding"))
        return;
    const std::string accepted = Req.Header("Accept-Encoding");
    TCompressionFormat format;
    std::string name;
    if (accepted.find("gzip") != std::string::npos) {
        format = TCompressionFormat::Gzip;
        name = "gzip";
    } else if (accepted.find("deflate") != std::string::npos) {
        format = TCompressionFormat::Deflate;
        name = "deflate";
    } else {
        return;
    }
    std::string compressed = CompressBody(Res.Body, format);
    if (compressed.empty())
        return;
    Res.Body = std::move(compressed);
    Res.SetHeader("Content-Encoding", name);
}
