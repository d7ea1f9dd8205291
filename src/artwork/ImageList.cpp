// Hands out the game's pictures: each (picture, pixel size) is rendered once and then kept.
#include "ImageList.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <future>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ArtworkShapes.h"
#include "ArtworkSvg.h"
#include "BoardPicture.h"

namespace {

using ArtworkSvg::TSvgPicture;

constexpr int ExtraBase = 100;               // cache ids of the extra pictures follow the list's
constexpr int MaxSide = 8192;                // larger requests are refused rather than allocated
constexpr qint64 CacheBudget = 160LL << 20;  // bytes kept before the least recently used go

const QColor BluePawn{58, 110, 225};
const QColor GreenPawn{46, 165, 92};
const QColor YellowPellet{250, 200, 20};
const QColor OrangePellet{245, 130, 20};
const QColor RedPellet{215, 35, 35};

QImage Mirrored(const QImage& image)
{
    return image.mirrored(true, false);
}

QImage RenderEntry(int index, QSize size)
{
    switch (index) {
    case ImgBoard: return BoardPicture::Render(size);
    case ImgPionB: return ArtworkShapes::Pawn(size, BluePawn);
    case ImgPionV: return ArtworkShapes::Pawn(size, GreenPawn);
    case ImgDoor: return ArtworkShapes::DoorPatch(size);
    case ImgTurnL: return ArtworkSvg::Render(TSvgPicture::TurnArrow, size);
    case ImgTurnR: return Mirrored(ArtworkSvg::Render(TSvgPicture::TurnArrow, size));
    case ImgMove: return ArtworkSvg::Render(TSvgPicture::MoveRing, size);
    case ImgWallLeft: return ArtworkShapes::WallBar(size, true);
    case ImgWallCenter: return ArtworkShapes::WallBar(size, false);
    case ImgWallRight: return Mirrored(ArtworkShapes::WallBar(size, true));
    case ImgPelletY: return ArtworkShapes::Pellet(size, YellowPellet);
    case ImgPelletO: return ArtworkShapes::Pellet(size, OrangePellet);
    case ImgPelletR: return ArtworkShapes::Pellet(size, RedPellet);
    default: return {};
    }
}

QImage RenderExtra(int image, QSize size)
{
    switch (image) {
    case ImgDie: return ArtworkSvg::Render(TSvgPicture::Die, size);
    case ImgUndoArrow: return ArtworkSvg::Render(TSvgPicture::UndoArrow, size);
    case ImgCellWithPawn: return ArtworkSvg::Render(TSvgPicture::CellWithPawn, size);
    case ImgMsgFlag: return ArtworkSvg::Render(TSvgPicture::MessageFlag, size);
    case ImgMsgWarning: return ArtworkSvg::Render(TSvgPicture::MessageWarning, size);
    case ImgMsgError: return ArtworkSvg::Render(TSvgPicture::MessageError, size);
    case ImgMsgQuestion: return ArtworkSvg::Render(TSvgPicture::MessageQuestion, size);
    case ImgRulesBook: return ArtworkSvg::Render(TSvgPicture::RulesBook, size);
    case ImgFileMenu: return ArtworkShapes::FilePage(size);
    case ImgReplayFirst: return ArtworkShapes::ReplayArrow(size, -2);
    case ImgReplayBack: return ArtworkShapes::ReplayArrow(size, -1);
    case ImgReplayNext: return ArtworkShapes::ReplayArrow(size, 1);
    case ImgReplayLast: return ArtworkShapes::ReplayArrow(size, 2);
    case ImgResumeHere: return ArtworkShapes::ResumeHere(size);
    case ImgReplayClose: return ArtworkShapes::CloseCross(size);
    case ImgHintBulb: return ArtworkSvg::Render(TSvgPicture::HintBulb, size);
    case ImgFocusRing: return ArtworkShapes::FocusRing(size);
    default: return {};
    }
}

QImage RenderById(int id, QSize size)
{
    return id < ExtraBase ? RenderEntry(id, size) : RenderExtra(id - ExtraBase, size);
}

// A picture at a pixel size; the placed board also by the part of its frame it shows (in 1/4096
// units) and its pixel ratio.
struct TKey {
    int Id = 0, Width = 0, Height = 0;
    int PartX = 0, PartY = 0, PartWidth = 0, PartHeight = 0, RatioMilli = 0;
    friend bool operator==(const TKey&, const TKey&) = default;
};

struct TKeyHash {
    std::size_t operator()(const TKey& key) const noexcept
    {
        return qHashMulti(0, key.Id, key.Width, key.Height, key.PartX, key.PartY, key.PartWidth, key.PartHeight,
                          key.RatioMilli);
    }
};

constexpr int PlacedBoardId = 2 * ExtraBase;

int Fixed(double value, double unit)
{
    return static_cast<int>(std::lround(value * unit));
}

qint64 ByteSize(const QPixmap& pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * 4;
}

} // namespace

struct TImageList::TCache {
    struct TSlot {
        QPixmap Pixmap;
        quint64 LastUse = 0;
    };
    // Node-based, so a returned reference survives later insertions.
    std::unordered_map<TKey, TSlot, TKeyHash> Slots;
    quint64 Clock = 0;
    qint64 Bytes = 0;
    int Renders = 0;
    const QPixmap Null;
    // The board picture being drawn on another thread, and its key.
    std::optional<std::pair<TKey, std::future<QImage>>> Prepared;
    // Pictures being drawn together on another thread: each key's place in its batch.
    struct TPreparedPicture {
        std::shared_future<std::vector<QImage>> Batch;
        std::size_t Index = 0;
    };
    std::unordered_map<TKey, TPreparedPicture, TKeyHash> PreparedPictures;

    const QPixmap& Lookup(int id, QSize size)
    {
        const TKey key{id, size.width(), size.height()};
        return Lookup(key, [&] {
            if (const auto prepared = PreparedPictures.find(key); prepared != PreparedPictures.end()) {
                const QImage image = prepared->second.Batch.get()[prepared->second.Index];
                PreparedPictures.erase(prepared); // the batch's thread is joined with its last picture
                return QPixmap::fromImage(image);
            }
            return QPixmap::fromImage(RenderById(id, size));
        });
    }

    // The picture under key, made by render when it is not kept.
    template <typename TRender>
    const QPixmap& Lookup(const TKey& key, TRender render)
    {
        if (key.Width <= 0 || key.Height <= 0 || key.Width > MaxSide || key.Height > MaxSide)
            return Null;
        if (auto found = Slots.find(key); found != Slots.end()) {
            found->second.LastUse = ++Clock;
            return found->second.Pixmap;
        }
        QPixmap pixmap = render();
        ++Renders;
        if (pixmap.isNull())
            return Null;
        MakeRoom(ByteSize(pixmap));
        Bytes += ByteSize(pixmap);
        return Slots.emplace(key, TSlot{std::move(pixmap), ++Clock}).first->second.Pixmap;
    }

    // Window resizing asks for ever new sizes: drop the least recently used until needed fits.
    void MakeRoom(qint64 needed)
    {
        while (!Slots.empty() && Bytes + needed > CacheBudget) {
            auto oldest = Slots.begin();
            for (auto slot = Slots.begin(); slot != Slots.end(); ++slot)
                if (slot->second.LastUse < oldest->second.LastUse)
                    oldest = slot;
            Bytes -= ByteSize(oldest->second.Pixmap);
            Slots.erase(oldest);
        }
    }
};

TImageList::TImageList()
    : Cache(std::make_unique<TCache>())
{
    // The artwork lives in a static library: make sure its resources are linked in and registered.
    Q_INIT_RESOURCE(torvella);
}

TImageList::~TImageList() = default;

TImageList& TImageList::Instance()
{
    static TImageList list;
    return list;
}

QPixmap TImageList::Picture(int index, QSize size)
{
    if (index < 0 || index >= ImageCount)
        return Cache->Null;
    return Cache->Lookup(index, size);
}

QPixmap TImageList::Extra(TExtraImage image, QSize size)
{
    return Cache->Lookup(ExtraBase + image, size);
}

QImage TImageList::BoardPart(const QRectF& bounds, const QRect& area)
{
    return BoardPicture::Render(area.size(), BoardPicture::PartShown(bounds, area));
}

namespace {

struct TPlacement {
    QSize Pixels;
    QRectF Part;
};

// The part of the picture's frame that the whole pixels around bounds show, at a pixel ratio.
TPlacement PlacementOf(const QRectF& bounds, qreal ratio)
{
    const QRect whole = bounds.toAlignedRect();
    return {whole.size() * ratio, BoardPicture::PartShown(bounds, whole)};
}

TKey PlacedBoardKey(const TPlacement& placement, qreal ratio)
{
    return {PlacedBoardId,
            placement.Pixels.width(),
            placement.Pixels.height(),
            Fixed(placement.Part.x(), 4096),
            Fixed(placement.Part.y(), 4096),
            Fixed(placement.Part.width(), 4096),
            Fixed(placement.Part.height(), 4096),
            Fixed(ratio, 1000)};
}

} // namespace

QPixmap TImageList::PlacedBoard(const QRectF& bounds, qreal ratio)
{
    if (bounds.isEmpty() || ratio <= 0)
        return Cache->Null;
    const TPlacement placement = PlacementOf(bounds, ratio);
    const TKey key = PlacedBoardKey(placement, ratio);
    return Cache->Lookup(key, [&] {
        std::optional<QImage> drawn;
        if (Cache->Prepared) {
            QImage prepared = Cache->Prepared->second.get();
            if (Cache->Prepared->first == key)
                drawn = std::move(prepared);
            Cache->Prepared.reset();
        }
        QPixmap pixmap = QPixmap::fromImage(drawn ? *drawn : BoardPicture::Render(placement.Pixels, placement.Part));
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    });
}

void TImageList::EndPrepared()
{
    // The future of std::async waits for its thread, the batch's last shared future too.
    Instance().Cache->Prepared.reset();
    Instance().Cache->PreparedPictures.clear();
}

void TImageList::RegisterEndPrepared()
{
    static const bool registered = (qAddPostRoutine(&TImageList::EndPrepared), true);
    Q_UNUSED(registered);
}

void TImageList::PrepareExtras(const std::vector<std::pair<TExtraImage, QSize>>& pictures)
{
    std::vector<std::pair<int, QSize>> ids;
    for (const auto& [image, size] : pictures)
        ids.emplace_back(ExtraBase + image, size);
    Prepare(ids);
}

void TImageList::PreparePictures(const std::vector<std::pair<int, QSize>>& entries)
{
    std::vector<std::pair<int, QSize>> ids;
    for (const auto& [index, size] : entries)
        if (index >= 0 && index < ImageCount)
            ids.emplace_back(index, size);
    Prepare(ids);
}

void TImageList::Prepare(const std::vector<std::pair<int, QSize>>& pictures)
{
    std::vector<std::pair<int, QSize>> wanted;
    for (const auto& [id, size] : pictures) {
        const TKey key{id, size.width(), size.height()};
        const bool known = Cache->Slots.count(key) != 0 || Cache->PreparedPictures.count(key) != 0;
        const bool listed = std::find(wanted.begin(), wanted.end(), std::pair{id, size}) != wanted.end();
        if (!size.isEmpty() && size.width() <= MaxSide && size.height() <= MaxSide && !known && !listed)
            wanted.emplace_back(id, size);
    }
    if (wanted.empty())
        return;
    RegisterEndPrepared();
    // Each picture into a QImage of its own; only the pixmaps made from them belong to this thread.
    const std::shared_future<std::vector<QImage>> batch = std::async(std::launch::async, [wanted] {
        std::vector<QImage> images;
        images.reserve(wanted.size());
        for (const auto& [id, size] : wanted)
            images.push_back(RenderById(id, size));
        return images;
    });
    for (std::size_t i = 0; i < wanted.size(); ++i)
        Cache->PreparedPictures.emplace(TKey{wanted[i].first, wanted[i].second.width(), wanted[i].second.height()},
                                        TCache::TPreparedPicture{batch, i});
}

void TImageList::PreparePlacedBoard(const QRectF& bounds, qreal ratio)
{
    if (bounds.isEmpty() || ratio <= 0 || Cache->Prepared)
        return;
    const TPlacement placement = PlacementOf(bounds, ratio);
    RegisterEndPrepared();
    // A QImage may be painted on any thread; only the pixmap made from it belongs to this one.
    Cache->Prepared.emplace(PlacedBoardKey(placement, ratio), std::async(std::launch::async, [placement] {
                                return BoardPicture::Render(placement.Pixels, placement.Part);
                            }));
}

void TImageList::Draw(QPainter& painter, int index, const QRectF& rect, qreal opacity)
{
    if (rect.isEmpty() || opacity <= 0)
        return;
    // Render at the size the rectangle covers on the device, so the picture stays crisp when scaled.
    // The device transform already holds the device's pixel ratio.
    const QTransform transform = painter.deviceTransform();
    const qreal scaleX = std::hypot(transform.m11(), transform.m12());
    const qreal scaleY = std::hypot(transform.m21(), transform.m22());
    const QSize pixels(qMax(1, qRound(rect.width() * scaleX)), qMax(1, qRound(rect.height() * scaleY)));
    const QPixmap pixmap = Picture(index, pixels);
    if (pixmap.isNull())
        return;
    const qreal oldOpacity = painter.opacity();
    const bool wasSmooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(oldOpacity * opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect, pixmap, QRectF(pixmap.rect()));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, wasSmooth);
    painter.setOpacity(oldOpacity);
}

void TImageList::ClearCache()
{
    Cache->Slots.clear();
    Cache->Bytes = 0;
    Cache->PreparedPictures.clear(); // waits for a batch still being drawn
}

int TImageList::RenderCount() const
{
    return Cache->Renders;
}

int TImageList::PreparedCount() const
{
    return static_cast<int>(Cache->PreparedPictures.size());
}
