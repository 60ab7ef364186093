/*
 * Encodes a Track as Ogg Vorbis in memory. The constructor emits the stream's headers, then
 * EncodeOgg alternates between filling the encoder's buffers and committing them, and a final
 * commit of 0 lets the encoder finish. Completed pages pile up in `bytes`.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/common/error.h"
#include "bake/sounds/track.h"

namespace Bake::Sounds {
namespace {

constexpr float kQuality = 0.5f;  // about 160 kbit/s
constexpr std::size_t kSamplesPerWrite = 4096;
/// Fixed, so that the same sound gives the same bytes.
constexpr int kStreamSerial = 1;

class OggWriter {
 public:
  explicit OggWriter(int channels) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, channels, kSampleRate, kQuality) != 0) Fail("cannot start the Vorbis encoder");
    vorbis_comment_init(&_comment);
    vorbis_analysis_init(&_encoder, &_info);
    vorbis_block_init(&_encoder, &_block);
    ogg_stream_init(&_stream, kStreamSerial);

    std::array<ogg_packet, 3> headers;
    vorbis_analysis_headerout(&_encoder, &_comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    // Flushing closes the header pages even though they are not full, because Vorbis audio has to
    // begin on a fresh page.
    TakePages(ogg_stream_flush);
  }

  // The libvorbis structs point to one another and own memory, so a copy would refer to the
  // original's state and free it twice.
  OggWriter(const OggWriter&) = delete;

  ~OggWriter() {
    // Tears down in the reverse order of the set-up; `_info` has to go last, as the encoder refers
    // to it.
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_encoder);
    vorbis_comment_clear(&_comment);
    vorbis_info_clear(&_info);
  }

  float** Buffers(int count) { return vorbis_analysis_buffer(&_encoder, count); }

  /// Encodes what was put into the buffers; a count of 0 ends the stream.
  void Commit(int count) {
    vorbis_analysis_wrote(&_encoder, count);
    while (vorbis_analysis_blockout(&_encoder, &_block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&_block, &packet);
      ogg_stream_packetin(&_stream, &packet);
      // Takes pages as they fill up; the packet that ends the stream makes libogg release the
      // remainder too.
      TakePages(ogg_stream_pageout);
    }
  }

  std::string bytes;

 private:
  void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; nextPage(&_stream, &page) != 0;) {
      bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_comment _comment;
  vorbis_dsp_state _encoder;
  vorbis_block _block;
  ogg_stream_state _stream;
};

}  // namespace

std::string Track::EncodeOgg() const {
  OggWriter writer(static_cast<int>(channels.size()));
  for (std::size_t first = 0; first < Size(); first += kSamplesPerWrite) {
    const int count = static_cast<int>(std::min(kSamplesPerWrite, Size() - first));
    float** buffers = writer.Buffers(count);
    for (std::size_t side = 0; side < channels.size(); ++side)
      std::copy_n(&channels[side][first], count, buffers[side]);
    writer.Commit(count);
  }
  writer.Commit(0);
  return writer.bytes;
}

}  // namespace Bake::Sounds
