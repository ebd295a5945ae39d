/*
 * Compresses a sound to an Ogg Vorbis file held in a string. Samples go to libvorbis in blocks,
 * come back as packets, are gathered into pages by the Ogg stream and land in `bytes`. The headers
 * are written on construction and `Encode` ends the stream, so an encoder serves for one sound.
 */
#include "bake/sound/ogg.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/jobs/sources.h"

namespace glintrove::bake {
namespace {

constexpr float QUALITY = 0.4F;
constexpr int STREAM_NUMBER = 1;
constexpr size_t BLOCK = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, std::tuple_size_v<Stereo>, SAMPLE_RATE, QUALITY) != 0)
            Fail("cannot start the Vorbis encoder");
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, STREAM_NUMBER);
        WriteHeaders();
    }
    // `state` points to `info` and `block` to `state`, and the destructor frees what they hold, so
    // a copy would break both.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    std::string Encode(const Stereo& sound) {
        // Both sides must be equally long, since the first sets the count. 10000 samples go as
        // 4096, 4096 and 1808.
        for (size_t start = 0; start < sound[0].size(); start += BLOCK) {
            const auto count = static_cast<int>(std::min(BLOCK, sound[0].size() - start));
            float** channels = vorbis_analysis_buffer(&state, count);
            for (size_t side = 0; side < sound.size(); ++side) std::copy_n(&sound[side][start], count, channels[side]);
            Submit(count);
        }
        Submit(0);
        FlushPages();
        return bytes;
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Vorbis audio must begin on a fresh page, so the headers are flushed on their own.
        FlushPages();
    }

    /// No samples end the stream.
    void Submit(int count) {
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            // The packet comes from the bitrate manager below, hence none is asked for here.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet)) ogg_stream_packetin(&stream, &packet);
        }
    }

    void FlushPages() {
        ogg_page page;
        // A page points into the stream's own memory, so it is copied before the next is asked
        // for.
        while (ogg_stream_flush(&stream, &page)) {
            bytes.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
            bytes.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
        }
    }

    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
    std::string bytes;
};

}  // namespace

std::string EncodeOgg(const Stereo& sound) {
    return Encoder().Encode(sound);
}

}  // namespace glintrove::bake
