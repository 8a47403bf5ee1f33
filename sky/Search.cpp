#include "sky/Search.h"

#include <cmath>

namespace sky {

double RootBetween(const std::function<double(double)>& f, double a, double b, double tolerance) {
    double fa = f(a);
    double fb = f(b);
    if (fa == 0.0)
        return a;
    if (fb == 0.0)
        return b;
    int side = 0; // which end stayed put last time
    for (int i = 0; i < 100 && std::fabs(b - a) > tolerance; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = f(c);
        if (fc == 0.0)
            return c;
        if ((fc < 0.0) == (fb < 0.0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2.0; // a stayed twice: halve its weight so it moves
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2.0;
            side = 1;
        }
        // Once the new point lands within tolerance of the last, step just
        // past it to close the bracket from the other side.
        if (std::fabs(b - a) <= tolerance)
            break;
    }
    return (a * fb - b * fa) / (fb - fa);
}

double MinimumBetween(const std::function<double(double)>& f, double a, double b,
                      double tolerance) {
    const double golden = (3.0 - std::sqrt(5.0)) / 2.0;
    double x = a + golden * (b - a);
    double w = x;
    double v = x;
    double fx = f(x);
    double fw = fx;
    double fv = fx;
    double step = 0.0;       // the last step taken
    double stepBefore = 0.0; // the one before it
    for (int i = 0; i < 200; ++i) {
        const double middle = (a + b) / 2.0;
        const double tol = tolerance / 2.0;
        if (std::fabs(x - middle) <= 2.0 * tol - (b - a) / 2.0)
            break;
        bool parabolic = false;
        if (std::fabs(stepBefore) > tol) {
            // The vertex of the parabola through x, w and v.
            const double r = (x - w) * (fx - fv);
            double q = (x - v) * (fx - fw);
            double p = (x - v) * q - (x - w) * r;
            q = 2.0 * (q - r);
            if (q > 0.0)
                p = -p;
            q = std::fabs(q);
            // Taken only when it falls inside the bracket and moves less
            // than half the step before last: otherwise a golden section.
            if (std::fabs(p) < std::fabs(q * stepBefore / 2.0) && p > q * (a - x) &&
                p < q * (b - x)) {
                stepBefore = step;
                step = p / q;
                const double u = x + step;
                if (u - a < 2.0 * tol || b - u < 2.0 * tol)
                    step = x < middle ? tol : -tol;
                parabolic = true;
            }
        }
        if (!parabolic) {
            stepBefore = (x < middle ? b : a) - x;
            step = golden * stepBefore;
        }
        const double u = std::fabs(step) >= tol ? x + step : x + (step > 0.0 ? tol : -tol);
        const double fu = f(u);
        if (fu <= fx) {
            (u < x ? b : a) = x;
            v = w;
            fv = fw;
            w = x;
            fw = fx;
            x = u;
            fx = fu;
        } else {
            (u < x ? a : b) = u;
            if (fu <= fw || w == x) {
                v = w;
                fv = fw;
                w = u;
                fw = fu;
            } else if (fu <= fv || v == x || v == w) {
                v = u;
                fv = fu;
            }
        }
    }
    return x;
}

} // namespace sky
