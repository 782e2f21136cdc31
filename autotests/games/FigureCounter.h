#pragma once

// Counts the shapes a child can find in a figure by brute force over its own
// geometry: every point where lines end, cross or are marked; every pair of
// points joined by drawn line; and from those the segments, angles, triangles
// and quadrilaterals.

#include <QLineF>
#include <QList>
#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

class FigureCounter {
public:
    struct Counts {
        int segments = 0;
        int angles = 0; // strictly between 0 and 180 degrees
        int triangles = 0;
        int squares = 0;
        int rectangles = 0;     // squares included
        int parallelograms = 0; // rectangles included
        int trapezoids = 0;     // exactly one pair of parallel sides
        int otherQuadrilaterals = 0;
        // Shapes the eye cannot tell from another kind: rectangles within 15 %
        // of a square, and sides within 4 degrees of parallel or of a right
        // angle that are neither.
        int lookalikes = 0;
    };

    FigureCounter(const QList<QLineF>& lines, const QList<QPointF>& dots) : m_lines(lines) {
        for (const QLineF& l : lines) {
            addPoint(l.p1());
            addPoint(l.p2());
        }
        for (const QPointF& d : dots)
            addPoint(d);
        for (int i = 0; i < lines.size(); ++i)
            for (int j = i + 1; j < lines.size(); ++j)
                intersect(lines[i], lines[j]);
        buildAdjacency();
    }

    int pointCount() const { return int(m_points.size()); }
    const std::vector<QPointF>& points() const { return m_points; }
    bool joined(int a, int b) const { return m_adj[size_t(a)][size_t(b)]; }

    Counts count() const {
        Counts c;
        const int n = pointCount();
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                c.segments += joined(a, b);
        c.angles = countAngles();
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                if (!joined(a, b))
                    continue;
                for (int d = b + 1; d < n; ++d)
                    if (joined(a, d) && joined(b, d) && !collinear(a, b, d))
                        ++c.triangles;
            }
        countQuadrilaterals(c);
        return c;
    }

private:
    static constexpr double Eps = 1e-6;

    static double cross(QPointF u, QPointF v) { return u.x() * v.y() - u.y() * v.x(); }
    static double dot(QPointF u, QPointF v) { return u.x() * v.x() + u.y() * v.y(); }
    static double norm(QPointF u) { return std::sqrt(dot(u, u)); }

    int addPoint(QPointF p) {
        for (size_t i = 0; i < m_points.size(); ++i)
            if (norm(m_points[i] - p) < 1e-4)
                return int(i);
        m_points.push_back(p);
        return int(m_points.size()) - 1;
    }

    void intersect(const QLineF& l, const QLineF& m) {
        const QPointF r = l.p2() - l.p1(), s = m.p2() - m.p1();
        const double d = cross(r, s);
        if (std::abs(d) < Eps * norm(r) * norm(s))
            return; // parallel or on one line: their ends are points already
        const QPointF q = m.p1() - l.p1();
        const double t = cross(q, s) / d, u = cross(q, r) / d;
        const double tl = 1e-9;
        if (t >= -tl && t <= 1 + tl && u >= -tl && u <= 1 + tl)
            addPoint(l.p1() + r * t);
    }

    // Whether p lies on the drawn segment l.
    static bool onSegment(QPointF p, const QLineF& l) {
        const QPointF r = l.p2() - l.p1(), q = p - l.p1();
        const double len = norm(r);
        if (std::abs(cross(r, q)) / len > 1e-4)
            return false;
        const double t = dot(q, r) / (len * len);
        return t >= -1e-7 && t <= 1 + 1e-7;
    }

    // Two points are joined when every stretch between them lies on drawn
    // lines: the segment between them, cut at the points on it, is covered
    // piece by piece.
    void buildAdjacency() {
        const size_t n = m_points.size();
        m_adj.assign(n, std::vector<bool>(n, false));
        for (size_t a = 0; a < n; ++a)
            for (size_t b = a + 1; b < n; ++b) {
                const QPointF pa = m_points[a], pb = m_points[b];
                // Points strictly between a and b on their line, in order.
                std::vector<double> cuts{0.0, 1.0};
                const QPointF r = pb - pa;
                const double len2 = dot(r, r);
                for (size_t c = 0; c < n; ++c) {
                    if (c == a || c == b)
                        continue;
                    const QPointF q = m_points[c] - pa;
                    if (std::abs(cross(r, q)) / std::sqrt(len2) > 1e-4)
                        continue;
                    const double t = dot(q, r) / len2;
                    if (t > 0 && t < 1)
                        cuts.push_back(t);
                }
                std::sort(cuts.begin(), cuts.end());
                bool all = true;
                for (size_t k = 0; k + 1 < cuts.size() && all; ++k) {
                    const QPointF mid = pa + r * ((cuts[k] + cuts[k + 1]) / 2);
                    all = std::any_of(m_lines.begin(), m_lines.end(), [&](const QLineF& l) {
                        return onSegment(mid, l) && onSegment(pa + r * cuts[k], l) &&
                               onSegment(pa + r * cuts[k + 1], l);
                    });
                }
                m_adj[a][b] = m_adj[b][a] = all;
            }
    }

    bool collinear(int a, int b, int c) const {
        const QPointF u = m_points[size_t(b)] - m_points[size_t(a)],
                      v = m_points[size_t(c)] - m_points[size_t(a)];
        return std::abs(cross(u, v)) < Eps * norm(u) * norm(v) * 10;
    }

    static bool parallel(QPointF u, QPointF v) { return std::abs(cross(u, v)) < 1e-7 * norm(u) * norm(v); }
    static constexpr double Slack = 4 * 3.14159265358979 / 180;
    static bool nearlyParallel(QPointF u, QPointF v) {
        return std::abs(cross(u, v)) < std::sin(Slack) * norm(u) * norm(v);
    }

    int countAngles() const {
        int total = 0;
        const int n = pointCount();
        for (int p = 0; p < n; ++p) {
            std::vector<QPointF> dirs;
            for (int q = 0; q < n; ++q) {
                if (q == p || !joined(p, q))
                    continue;
                QPointF d = m_points[size_t(q)] - m_points[size_t(p)];
                d /= norm(d);
                const bool seen =
                    std::any_of(dirs.begin(), dirs.end(), [&](QPointF e) { return norm(e - d) < 1e-6; });
                if (!seen)
                    dirs.push_back(d);
            }
            for (size_t i = 0; i < dirs.size(); ++i)
                for (size_t j = i + 1; j < dirs.size(); ++j)
                    total += dot(dirs[i], dirs[j]) > -1 + 1e-9; // not a straight angle
        }
        return total;
    }

    void countQuadrilaterals(Counts& c) const {
        const int n = pointCount();
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b) {
                if (!joined(a, b))
                    continue;
                for (int d = b + 1; d < n; ++d) {
                    if (!joined(a, d))
                        continue;
                    for (int k = a + 1; k < n; ++k)
                        if (k != b && k != d && joined(b, k) && joined(d, k))
                            classify(c, {a, b, k, d});
                }
            }
    }

    // A cycle of four points a–b–c–d; counted when it is a convex quadrilateral.
    void classify(Counts& c, std::array<int, 4> q) const {
        QPointF p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = m_points[size_t(q[size_t(i)])];
        double sign = 0;
        for (int i = 0; i < 4; ++i) {
            const QPointF e1 = p[(i + 1) % 4] - p[i], e2 = p[(i + 2) % 4] - p[(i + 1) % 4];
            const double x = cross(e1, e2);
            if (std::abs(x) < 1e-7 * norm(e1) * norm(e2))
                return; // three corners on a line
            if (sign != 0 && (x > 0) != (sign > 0))
                return; // not convex (or crossed)
            sign = x;
        }
        const QPointF ab = p[1] - p[0], bc = p[2] - p[1], dc = p[2] - p[3], ad = p[3] - p[0];
        const bool pair1 = parallel(ab, dc), pair2 = parallel(bc, ad);
        const bool right = std::abs(dot(ab, bc)) < 1e-7 * norm(ab) * norm(bc);
        if ((!pair1 && nearlyParallel(ab, dc)) || (!pair2 && nearlyParallel(bc, ad)) ||
            (pair1 && pair2 && !right && std::abs(dot(ab, bc)) < std::sin(Slack) * norm(ab) * norm(bc)))
            ++c.lookalikes;
        else if (right && std::abs(norm(ab) - norm(bc)) >= 1e-6 * norm(ab) &&
                 std::max(norm(ab), norm(bc)) < 1.15 * std::min(norm(ab), norm(bc)))
            ++c.lookalikes;
        if (pair1 && pair2) {
            ++c.parallelograms;
            if (right) {
                ++c.rectangles;
                if (std::abs(norm(ab) - norm(bc)) < 1e-6 * norm(ab))
                    ++c.squares;
            }
        } else if (pair1 || pair2) {
            ++c.trapezoids;
        } else {
            ++c.otherQuadrilaterals;
        }
    }

    QList<QLineF> m_lines;
    std::vector<QPointF> m_points;
    std::vector<std::vector<bool>> m_adj;
};
