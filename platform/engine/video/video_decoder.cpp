/*
 * Decodes one picture ahead of the one on show, because the time of the following picture tells
 * when the current one is over. DecodeNext fills next and nextTime_, feeding packets when the
 * decoder asks for them; AdvanceTo swaps in the frames that have come due, and Show converts the
 * last of them into the one texture. FFmpeg errors leave as exceptions. Nothing seeks, so an
 * earlier time does not bring an earlier picture back.
 */
#include "platform/engine/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <new>
#include <optional>
#include <stdexcept>

namespace platform {
namespace {

/// For a stream that does not state its rate.
constexpr double kUsualFrameSeconds = 1.0 / 25;

// Hands results of 0 and above through, so it can also wrap a call that answers with a stream
// index.
int Check(int result) {
    if (result >= 0) return result;
    char reason[AV_ERROR_MAX_STRING_SIZE];
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(reason);
}

}  // namespace

// The decoder's constructor stores it before opening anything, so when a later step throws, this
// destructor still frees what exists. The FFmpeg functions it calls accept null.
struct VideoDecoder::Codec {
    ~Codec() {
        sws_freeContext(converter);
        for (AVFrame* frame : {due, next, rgba}) av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&decoder);
        avformat_close_input(&file);
    }

    /// Gives the decoder the stream's next packet, or tells it that there is none.
    void Feed() {
        int result = 0;
        do {
            // The packet holds a reference to its data, which must be released before the next
            // read fills it.
            av_packet_unref(packet);
            result = av_read_frame(file, packet);
        } while (result >= 0 && packet->stream_index != stream->index);
        if (result != AVERROR_EOF) Check(result);
        // A null packet starts draining: the decoder hands out the pictures it still holds, then
        // reports AVERROR_EOF.
        Check(avcodec_send_packet(decoder, result == AVERROR_EOF ? nullptr : packet));
    }

    AVFormatContext* file = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* decoder = nullptr;
    SwsContext* converter = nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* due = av_frame_alloc();
    AVFrame* next = av_frame_alloc();
    AVFrame* rgba = av_frame_alloc();
    double frameSeconds = kUsualFrameSeconds;
    // Subtracted from every stamp, so that the video starts at 0: with a first stamp of 1.40, a
    // picture stamped 1.48 is due at 0.08.
    std::optional<double> firstStamp;
};

VideoDecoder::VideoDecoder(const std::string& path) : codec_(std::make_unique<Codec>()) {
    Codec& codec = *codec_;
    av_log_set_level(AV_LOG_QUIET);
    // The prefix keeps a colon in the path from choosing another protocol.
    Check(avformat_open_input(&codec.file, ("file:" + path).c_str(), nullptr, nullptr));
    Check(avformat_find_stream_info(codec.file, nullptr));

    const AVCodec* kind = nullptr;
    codec.stream =
        codec.file->streams[Check(av_find_best_stream(codec.file, AVMEDIA_TYPE_VIDEO, -1, -1, &kind, 0))];
    codec.decoder = avcodec_alloc_context3(kind);
    if (!codec.decoder || !codec.packet || !codec.due || !codec.next || !codec.rgba) throw std::bad_alloc();
    Check(avcodec_parameters_to_context(codec.decoder, codec.stream->codecpar));
    Check(avcodec_open2(codec.decoder, kind, nullptr));
    if (const AVRational rate = av_guess_frame_rate(codec.file, codec.stream, nullptr); rate.num > 0)
        codec.frameSeconds = av_q2d(av_inv_q(rate));

    // The first picture is needed here already, as its size becomes the texture's.
    DecodeNext();
    if (!hasNext_) throw std::runtime_error("The video has no pictures");
    picture_ = Texture::Create(codec.next->width, codec.next->height, Color::Black());
    codec.rgba->format = AV_PIX_FMT_RGBA;
    codec.rgba->width = picture_->Width();
    codec.rgba->height = picture_->Height();
    Check(av_frame_get_buffer(codec.rgba, 0));
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::AdvanceTo(double seconds) {
    // Pictures that came and went since the last call must be decoded, but need not be converted.
    bool isChanged = false;
    // At 25 pictures a second, a first call with 0.1 passes the pictures due at 0, 0.04 and 0.08,
    // converts only the last and stops with nextTime_ at 0.12.
    while (hasNext_ && nextTime_ <= seconds) {
        std::swap(codec_->due, codec_->next);
        isChanged = true;
        DecodeNext();
    }
    if (isChanged) Show();
    return seconds < nextTime_;
}

void VideoDecoder::DecodeNext() {
    Codec& codec = *codec_;
    int result = 0;
    while ((result = avcodec_receive_frame(codec.decoder, codec.next)) == AVERROR(EAGAIN)) codec.Feed();
    hasNext_ = result != AVERROR_EOF;
    if (hasNext_) Check(result);

    if (hasNext_ && codec.next->best_effort_timestamp != AV_NOPTS_VALUE) {
        const double stamp =
            static_cast<double>(codec.next->best_effort_timestamp) * av_q2d(codec.stream->time_base);
        if (!codec.firstStamp) codec.firstStamp = stamp;
        nextTime_ = stamp - *codec.firstStamp;
    } else {
        // Also runs once after the last picture, which gives that one its time on show before
        // AdvanceTo returns false.
        nextTime_ += codec.frameSeconds;
    }
}

void VideoDecoder::Show() {
    const AVFrame& from = *codec_->due;
    const AVFrame& to = *codec_->rgba;
    // Reuses the converter until the frame's size or format changes; the output keeps the
    // texture's size.
    codec_->converter = sws_getCachedContext(codec_->converter, from.width, from.height,
                                             static_cast<AVPixelFormat>(from.format), to.width, to.height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!codec_->converter) throw std::runtime_error("The video's pixel format is not supported");
    Check(sws_scale(codec_->converter, from.data, from.linesize, 0, from.height, to.data, to.linesize));
    picture_->SetRgba(to.data[0], to.linesize[0]);
    picture_->Apply();
}

}  // namespace platform
