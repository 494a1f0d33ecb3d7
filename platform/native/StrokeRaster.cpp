#include "platform/native/StrokeRaster.h"

#include "platform/native/StrokeKernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace native {

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
constexpr float FLOAT_INF = std::numeric_limits<float>::infinity();
// A curve piece never becomes more segments than this, however large it is.
constexpr int MAX_PIECES = 256;
// Below this a direction component counts as zero: the segment is level or upright.
constexpr double LEVEL = 1e-9;

uint8_t toCoverage(float sum) {
    const float v = sum * 255.0f + 0.5f;
    return v <= 0.0f ? 0 : v >= 255.0f ? 255 : uint8_t(v);
}

} // namespace

void StrokeRaster::beginPath(const Matrix& toTarget, double width) {
    _toTarget = toTarget;
    _radius = width / 2 * std::sqrt(std::abs(toTarget.a * toTarget.d - toTarget.b * toTarget.c));
    _pen = toTarget.transform({0, 0});
    _capsules.clear();
    _run.clear();
    _runStart = _pen;
    _isSubpathOpen = false;
    _left = _top = INF;
    _right = _bottom = -INF;
}

void StrokeRaster::moveTo(Point p) {
    const Point to = _toTarget.transform(p);
    // A curve drawn as pieces moves to each piece's start, where the last one ended: there the
    // next segment's start disc is the disc that would end the subpath, so only its run ends.
    if (_isSubpathOpen && to == _pen) {
        endRun();
        return;
    }
    endSubpath();
    _pen = _runStart = to;
}

void StrokeRaster::lineTo(Point p) {
    addPoint(_toTarget.transform(p));
}

void StrokeRaster::quadTo(Point control, Point end) {
    const Point p0 = _pen, c = _toTarget.transform(control), p1 = _toTarget.transform(end);
    // Uniform steps in t keep a quadratic within |p0 - 2c + p1| / (4 n^2) of its chords.
    const double ex = p0.x - 2 * c.x + p1.x, ey = p0.y - 2 * c.y + p1.y;
    const double bend = std::sqrt(ex * ex + ey * ey);
    const double wanted = std::ceil(std::sqrt(bend / (4 * FLATNESS)));
    const int n = std::isfinite(wanted) ? std::clamp(int(wanted), 1, MAX_PIECES) : 1;
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        addPoint(i == n ? p1
                        : Point{u * u * p0.x + 2 * t * u * c.x + t * t * p1.x,
                                u * u * p0.y + 2 * t * u * c.y + t * t * p1.y});
    }
}

void StrokeRaster::addPoint(Point p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        return;
    }
    _isSubpathOpen = true;
    const Point s = _runStart;
    const double dx = p.x - s.x, dy = p.y - s.y, length2 = dx * dx + dy * dy;
    // Whether a point lies within STRAIGHTNESS of the segment from the run's start to p.
    auto isNear = [&](const Point& q) {
        const double t = length2 > 0
                             ? std::clamp(((q.x - s.x) * dx + (q.y - s.y) * dy) / length2, 0.0, 1.0)
                             : 0.0;
        const double ex = s.x + t * dx - q.x, ey = s.y + t * dy - q.y;
        return ex * ex + ey * ey <= STRAIGHTNESS * STRAIGHTNESS;
    };
    if (!_run.empty() &&
        (_run.size() >= MAX_RUN || !std::all_of(_run.begin(), _run.end(), isNear))) {
        endRun();
    }
    _run.push_back(p);
    _pen = p;
}

void StrokeRaster::endRun() {
    addSegment(_runStart, _run.back());
    _runStart = _run.back();
    _run.clear();
}

void StrokeRaster::addSegment(Point a, Point b) {
    const double r = _radius;
    Capsule c{a.x, a.y, a.y - r, a.y + r, INF, -INF, 0, -INF, INF, 0, -INF, INF};
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
        const double ux = dx / length, uy = dy / length;
        // The band: 0 <= (p - a).u <= length and |(p - a).n| <= r, with n = (-uy, ux).
        c.bandTop = std::min(a.y, b.y) - r * std::abs(ux);
        c.bandBottom = std::max(a.y, b.y) + r * std::abs(ux);
        if (std::abs(ux) > LEVEL) {
            c.s1 = -uy / ux;
            c.lo1 = a.x + std::min(0.0, length / ux);
            c.hi1 = a.x + std::max(0.0, length / ux);
        } else {
            c.bandTop = std::max(c.bandTop, std::min(a.y, b.y));
            c.bandBottom = std::min(c.bandBottom, std::max(a.y, b.y));
        }
        if (std::abs(uy) > LEVEL) {
            c.s2 = ux / uy;
            c.lo2 = a.x - r / std::abs(uy);
            c.hi2 = a.x + r / std::abs(uy);
        } else {
            c.bandTop = std::max(c.bandTop, a.y - r);
            c.bandBottom = std::min(c.bandBottom, a.y + r);
        }
        c.top = std::min(c.top, c.bandTop);
        c.bottom = std::max(c.bottom, c.bandBottom);
    }
    _capsules.push_back(c);
    _left = std::min({_left, a.x - r, b.x - r});
    _right = std::max({_right, a.x + r, b.x + r});
    _top = std::min({_top, a.y - r, b.y - r});
    _bottom = std::max({_bottom, a.y + r, b.y + r});
}

void StrokeRaster::endSubpath() {
    if (!_isSubpathOpen) {
        return;
    }
    _isSubpathOpen = false;
    if (!_run.empty()) {
        endRun();
    }
    const double r = _radius;
    _capsules.push_back(
        {_pen.x, _pen.y, _pen.y - r, _pen.y + r, INF, -INF, 0, -INF, INF, 0, -INF, INF});
}

IntRect StrokeRaster::bounds() const {
    if (_capsules.empty() || !(_radius > 0)) {
        return {};
    }
    return IntRect::covering({_left, _top, _right - _left, _bottom - _top});
}

void StrokeRaster::sortIntoColumns() {
    _byTop.resize(_capsules.size());
    for (std::size_t i = 0; i < _byTop.size(); ++i) {
        _byTop[i] = uint32_t(i);
    }
    std::sort(_byTop.begin(), _byTop.end(),
              [this](uint32_t a, uint32_t b) { return _capsules[a].top < _capsules[b].top; });
    Columns& k = _columns;
    for (std::vector<double>* column : {&k.ax, &k.ay, &k.top, &k.bottom, &k.bandTop, &k.bandBottom,
                                        &k.s1, &k.lo1, &k.hi1, &k.s2, &k.lo2, &k.hi2}) {
        column->resize(_capsules.size());
    }
    for (std::size_t i = 0; i < _byTop.size(); ++i) {
        const Capsule& c = _capsules[_byTop[i]];
        k.ax[i] = c.ax;
        k.ay[i] = c.ay;
        k.top[i] = c.top;
        k.bottom[i] = c.bottom;
        k.bandTop[i] = c.bandTop;
        k.bandBottom[i] = c.bandBottom;
        k.s1[i] = c.s1;
        k.lo1[i] = c.lo1;
        k.hi1[i] = c.hi1;
        k.s2[i] = c.s2;
        k.lo2[i] = c.lo2;
        k.hi2[i] = c.hi2;
    }
    if (_from.size() < _capsules.size()) {
        _from.resize(_capsules.size());
        _to.resize(_capsules.size());
        _cutFrom.resize(_capsules.size());
        _cutTo.resize(_capsules.size());
    }
}

void StrokeRaster::coverSubScanline(double y, float weight, int left, int right, int& lo, int& hi) {
    _spans.clear();
    const std::size_t at = _first;
    const int count = int(_end - at);
    const Columns& k = _columns;
    const kernels::CapsuleArrays arrays{
        k.ax.data() + at,  k.ay.data() + at,  k.bandTop.data() + at, k.bandBottom.data() + at,
        k.s1.data() + at,  k.lo1.data() + at, k.hi1.data() + at,     k.s2.data() + at,
        k.lo2.data() + at, k.hi2.data() + at, _radius * _radius};
    kernels::capsuleSpans(arrays, count, y, _from.data(), _to.data());
    cutSpans(count, left, right);
    // The union, kept as a few disjoint spans in order. A slice of a stroke is mostly one span,
    // so it is kept aside while it is the only one, and each capsule's span merges in a step.
    Span single{0, 0};
    bool isSingle = false;
    for (int i = 0; i < count; ++i) {
        const Span span{_cutFrom[std::size_t(i)], _cutTo[std::size_t(i)]};
        if (!(span.from <= span.to)) {
            continue;
        }
        if (_spans.empty() && !isSingle) {
            single = span;
            isSingle = true;
            continue;
        }
        if (isSingle && span.from <= single.to && span.to >= single.from) {
            single = {std::min(span.from, single.from), std::max(span.to, single.to)};
            continue;
        }
        if (isSingle) {
            _spans.push_back(single);
            isSingle = false;
        }
        addToUnion(span);
    }
    if (isSingle) {
        _spans.push_back(single);
    }
    float* acc = _accumulation.data();
    // An edge at x adds its weight from x on: partly to the pixel it lies in, fully beyond.
    auto edge = [this, acc, &lo, &hi](float x, float w) {
        const int i = int(x);
        const float f = x - float(i);
        acc[i] += w * (1.0f - f);
        acc[i + 1] += w * f;
        _edges.push_back(i);
        lo = std::min(lo, i);
        hi = std::max(hi, i + 2);
    };
    for (const Span& run : _spans) {
        edge(run.from, weight);
        edge(run.to, -weight);
    }
}

void StrokeRaster::cutSpans(int count, int left, int right) {
    // Plain enough to vectorise. A span left empty by the cut gets ends that never meet.
    const double l = left, r = right;
    for (int i = 0; i < count; ++i) {
        const double from = std::max(_from[std::size_t(i)], l);
        const double to = std::min(_to[std::size_t(i)], r);
        const bool isEmpty = !(from < to);
        _cutFrom[std::size_t(i)] = isEmpty ? FLOAT_INF : float(from - l);
        _cutTo[std::size_t(i)] = isEmpty ? -FLOAT_INF : float(to - l);
    }
}

void StrokeRaster::addToUnion(Span s) {
    if (_spans.empty()) {
        _spans.push_back(s);
        return;
    }
    // The spans from the first that ends at or after s begins, up to the last that begins at
    // or before s ends, overlap s and merge with it.
    std::size_t i = 0;
    while (i < _spans.size() && _spans[i].to < s.from) {
        ++i;
    }
    std::size_t j = i;
    while (j < _spans.size() && _spans[j].from <= s.to) {
        s.from = std::min(s.from, _spans[j].from);
        s.to = std::max(s.to, _spans[j].to);
        ++j;
    }
    if (j == i) {
        _spans.insert(_spans.begin() + std::ptrdiff_t(i), s);
        return;
    }
    _spans[i] = s;
    _spans.erase(_spans.begin() + std::ptrdiff_t(i + 1), _spans.begin() + std::ptrdiff_t(j));
}

void StrokeRaster::sumCoverage() {
    // The running sum of the accumulation is the coverage; the entries are zeroed for the next
    // row as they are read. Only the two entries at each edge hold anything: between them the
    // sum, and so the coverage, stays as it is (adding zeros leaves a float unchanged), and a
    // wide stroke's row is mostly such a stretch.
    std::sort(_edges.begin(), _edges.end());
    float* acc = _accumulation.data();
    uint8_t* cover = _cover.data();
    float sum = 0;
    int next = _edges.front(); // the first entry not yet summed
    _fullStretches.clear();
    for (const int edge : _edges) {
        if (edge > next) {
            const uint8_t level = toCoverage(sum);
            std::fill(cover + next, cover + edge, level);
            if (level == 255) {
                _fullStretches.push_back({next, edge});
            }
            next = edge;
        }
        for (; next < edge + 2; ++next) {
            sum += acc[next];
            acc[next] = 0;
            cover[next] = toCoverage(sum);
        }
    }
}

template <typename PaintRow>
void StrokeRaster::rasterise(const PixelTarget& target, const IntRect& clip, PaintRow&& paintRow) {
    endSubpath();
    const IntRect area =
        bounds().intersection(clip).intersection({0, 0, target.width, target.height});
    if (area.isEmpty()) {
        return;
    }
    const std::size_t width = std::size_t(area.width);
    if (_accumulation.size() < width + 2) {
        _accumulation.assign(width + 2, 0.0f);
        _cover.resize(width + 2);
    }
    sortIntoColumns();
    const int subsamples = 2 * _radius < THIN_WIDTH ? THIN_SUBSAMPLES : SUBSAMPLES;
    const float weight = 1.0f / float(subsamples);
    _first = _end = 0;
    const std::size_t n = _capsules.size();
    for (int y = area.y; y < area.bottom(); ++y) {
        // A window on the capsules by top: all that begin above the row's end, less those at
        // its front that end above the row.
        while (_end < n && _columns.top[_end] < y + 1) {
            ++_end;
        }
        while (_first < _end && _columns.bottom[_first] < y) {
            ++_first;
        }
        if (_first == _end) {
            continue;
        }
        int lo = int(width) + 2, hi = 0;
        _edges.clear();
        for (int k = 0; k < subsamples; ++k) {
            coverSubScanline(y + (k + 0.5) / subsamples, weight, area.x, area.right(), lo, hi);
        }
        if (lo >= hi) {
            continue;
        }
        sumCoverage();
        const int end = std::min(hi, int(width));
        if (lo < end) {
            paintRow(y, area.x + lo, end - lo, _cover.data() + lo);
        }
    }
}

void StrokeRaster::paintSolid(const PixelTarget& target, const IntRect& clip,
                              uint32_t premultiplied) {
    const bool isOpaque = premultiplied >> 24 == 0xFF;
    rasterise(target, clip, [&](int y, int x, int count, const uint8_t* cover) {
        uint32_t* row =
            target.pixels + std::size_t(y) * std::size_t(target.stride) + std::size_t(x);
        if (!isOpaque) {
            kernels::coverSolidRow(row, cover, count, premultiplied);
            return;
        }
        // Full coverage of an opaque colour gives exactly the colour: a wide stroke's rows are
        // mostly filled, not blended.
        const int first = int(cover - _cover.data());
        int at = 0;
        for (const Stretch& full : _fullStretches) {
            const int from = std::max(full.from - first, at), to = std::min(full.to - first, count);
            if (from >= to) {
                continue;
            }
            kernels::coverSolidRow(row + at, cover + at, from - at, premultiplied);
            std::fill(row + from, row + to, premultiplied);
            at = to;
        }
        kernels::coverSolidRow(row + at, cover + at, count - at, premultiplied);
    });
}

void StrokeRaster::paintGradient(const PixelTarget& target, const IntRect& clip,
                                 const GradientPaint& gradient) {
    const Matrix& m = gradient.toUnit;
    rasterise(target, clip, [&](int y, int x, int count, const uint8_t* cover) {
        if (_rowColours.size() < std::size_t(count)) {
            _rowColours.resize(std::size_t(count));
        }
        // Pixel centres, stepped along the row.
        const double cx = x + 0.5, cy = y + 0.5;
        const kernels::RadialRow r{float(m.a * cx + m.c * cy + m.tx),
                                   float(m.b * cx + m.d * cy + m.ty), float(m.a), float(m.b),
                                   gradient.spread};
        kernels::radialColoursRow(_rowColours.data(), count, r, gradient.colours.data(),
                                  GradientPaint::LUT_SIZE);
        uint32_t* row =
            target.pixels + std::size_t(y) * std::size_t(target.stride) + std::size_t(x);
        kernels::coverColoursRow(row, cover, _rowColours.data(), count);
    });
}

} // namespace native
