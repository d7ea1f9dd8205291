// The game's pictures, drawn from our own vector artwork at any requested pixel size and
// cached per size, so that repeated requests at one size never render again.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

// Entries of ImageList1, by index.
enum TImageIndex {
    ImgBoard = 0,      // "Torvella": the board, cells on the centres of CellToPoint
    ImgPionB = 1,      // Blue's pawn
    ImgPionV = 2,      // Green's pawn
    ImgDoor = 3,       // the door patch
    ImgTurnL = 4,
    ImgTurnR = 5,
    ImgMove = 6,
    ImgWallLeft = 7,
    ImgWallCenter = 8,
    ImgWallRight = 9,
    ImgPelletY = 10,
    ImgPelletO = 11,
    ImgPelletR = 12,
    ImageCount = 13
};

// Other pictures of the program.
enum TExtraImage {
    ImgDie,          // rPlay, in "Jouer"
    ImgUndoArrow,    // rUndo, in "Annuler"
    ImgCellWithPawn, // rIcon, Rectangle1 and the application icon
    ImgMsgFlag,      // ilMessage 0
    ImgMsgWarning,   // ilMessage 1
    ImgMsgError,     // ilMessage 2
    ImgMsgQuestion,  // ilMessage 3
    ImgRulesBook,    // rRules, in "Règles"
    ImgFileMenu,     // rMenu's picture: a page, the game's files
    ImgReplayFirst,  // the replay's controls: to the dealt board,
    ImgReplayBack,   // one entry back,
    ImgReplayNext,   // one entry on,
    ImgReplayLast,   // to the last entry,
    ImgResumeHere,   // "Reprendre ici",
    ImgReplayClose,  // and back to the game that was on the board
    ImgHintBulb,     // rHint, in "Indice"
    ImgFocusRing,    // the keyboard's ring round a cell: a hexagon of side w / 2 and height w * 0.866
};

class TImageList {
public:
    static TImageList& Instance();
    ~TImageList();

    // Entry index at exactly size pixels (device-independent), cached per (index, size). The pixmap
    // is implicitly shared with the cache: returning it costs a reference count, and it stays valid
    // whatever the cache does next. An empty size or unknown index gives a null pixmap.
    QPixmap Picture(int index, QSize size);
    QPixmap Extra(TExtraImage image, QSize size);
    // The board picture stretched over bounds (device-independent, to the sub-pixel) and cut to the whole
    // pixels around it, bounds.toAlignedRect(), at a pixel ratio: drawn straight at its place once per
    // placement, then kept like any picture, so that painting copies it on whole pixels.
    QPixmap PlacedBoard(const QRectF& bounds, qreal ratio);
    // Starts drawing that picture on another thread, for a PlacedBoard call to come with the same
    // placement: the window's first layout then finds it drawn while the rest of start-up ran. A
    // later call with another placement waits for it and draws its own.
    void PreparePlacedBoard(const QRectF& bounds, qreal ratio);
    // Starts drawing these extra pictures at these pixel sizes, one after the other on another thread,
    // for Extra calls to come: the first frame then finds them drawn while the rest of start-up ran.
    // An Extra call waits for its picture if it is not drawn yet; one at another size draws its own.
    void PrepareExtras(const std::vector<std::pair<TExtraImage, QSize>>& pictures);
    // The same for entries of the list, by index.
    void PreparePictures(const std::vector<std::pair<int, QSize>>& entries);
    // The part area of the board picture stretched over bounds, drawn at area's own size and not
    // kept: for a picture that its caller keeps (a close view of a few cells costs its own pixels).
    static QImage BoardPart(const QRectF& bounds, const QRect& area);
    // Draws entry index fitted into rect at an opacity, through the per-size cache.
    void Draw(QPainter& painter, int index, const QRectF& rect, qreal opacity = 1.0);

    // Forgets every cached picture, and those drawn ahead (for measurements and tests).
    void ClearCache();
    // How many pictures have been rendered since start (for measurements and tests).
    int RenderCount() const;
    // How many pictures of PrepareExtras and PreparePictures wait to be asked for (for tests).
    int PreparedCount() const;

private:
    TImageList();
    // Waits for the pictures still being drawn on other threads and drops them: registered to run as
    // the application ends, so that no drawing outlives it or the statics it reads.
    static void EndPrepared();
    static void RegisterEndPrepared();
    void Prepare(const std::vector<std::pair<int, QSize>>& pictures); // by cache id
    struct TCache;
    std::unique_ptr<TCache> Cache;
};
