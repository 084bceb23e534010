from common import *
from bounds import write_fitted


def blob_cluster(cs, outline, shade, lit, sw):
    out = [circle(x, y, r, fill=outline, stroke=outline, sw=sw * 2) for (x, y, r) in cs]
    out += [circle(x, y, r, fill=shade) for (x, y, r) in cs]
    out += [circle(x - r * 0.12, y - r * 0.2, r * 0.78, fill=lit) for (x, y, r) in cs]
    return out


def write(group, name, W, H, body, defs=""):
    write_fitted(group, W, H, [(name, body, defs)])


def write_particles():
    G = "particles"
    write(G, "trail_big", 16, 16, "\n".join([
        circle(8, 8, 6.4, fill=OUT, op=0.22),
        circle(8, 8, 5.4, fill="#ffffff"),
        circle(9.2, 9.4, 3, fill="#edf3f7"),
        circle(7.6, 7.4, 3.4, fill="#ffffff"),
    ]))
    write(G, "trail_small", 10, 10, "\n".join([
        circle(5, 5, 4, fill=OUT, op=0.22),
        circle(5, 5, 3.2, fill="#ffffff"),
    ]))

    # feather
    defs = lin("feather_grad", 0, 0, 1, 0, [(0, "#b8241b"), (0.5, "#e5392b"), (1, "#ff7a5c")])
    shape = "M2.5,11 Q7,3.5 15,2.5 Q20.5,2 22,4 Q20,9 13,11 Q7,12.5 2.5,11 Z"
    write(G, "feather", 24, 14, "\n".join([
        path(shape, fill="url(#feather_grad)", stroke=OUT, sw=1.8),
        path("M2.5,11 Q11,7 20.5,4", stroke="#fbd3c4", sw=1.2, cap="round"),
        path("M9,9 L8,6 M13,7.5 L12.5,4.5 M12,9 L13.5,11", stroke="#a8231a", sw=1, cap="round"),
    ]), defs)

    # puff
    cs = [(14, 23, 9), (24, 15, 10), (27, 25, 9), (18, 28, 7.5)]
    write(G, "puff", 40, 40, "\n".join(blob_cluster(cs, "#8f8a86", "#d4d0cc", "#f6f5f3", 1.8) + [
        ellipse(20, 11.5, 3.5, 2, -25, fill="#ffffff", op=0.9)]))

    # wood chip
    pts = [(2, 6), (6, 2.5), (16, 2), (18.5, 5), (15, 9.5), (5, 10)]
    write(G, "wood_chip", 20, 12, "\n".join([
        path(rounded_poly(pts, 1), fill="#dba15e", stroke=OUT, sw=1.8),
        path("M5,7.5 Q10,6 15.5,7", stroke="#b37637", sw=1.3, cap="round"),
        path("M7,4.6 L13,4.2", stroke="#f2c487", sw=1.2, cap="round"),
    ]))

    # stone chip
    pts = [(2, 8), (5, 2.5), (11, 2), (14.5, 6.5), (12, 12), (5, 12)]
    write(G, "stone_chip", 16, 14, "\n".join([
        path(rounded_poly(pts, 1), fill="#a7aeb5", stroke=OUT, sw=1.8),
        path("M5.2,3.5 L10.5,3.2 L8.5,7 Z", fill="#cdd2d7"),
        path("M8.5,7 L13.2,7.2 L11.3,11 L6,11 Z", fill="#737c84"),
    ]))

    # ice shard
    pts = [(7, 1.8), (12, 8), (9.5, 18.3), (4.5, 18), (2, 9)]
    write(G, "ice_shard", 14, 20, "\n".join([
        path(rounded_poly(pts, 0.8), fill="#8fd6f2", stroke=OUT, sw=1.8),
        path("M7,3 L10.8,8.3 L7.5,10 Z", fill="#e9faff"),
        path("M3.3,9.3 L7.5,10 L6.2,17 L5,17 Z", fill="#c9f0ff"),
        line(7.5, 10, 9, 17, stroke="#ffffff", sw=0.9, op=0.8),
    ]))

    # metal bolt (hex head)
    hexp = [polar((7, 7), 5.6, a) for a in range(-90, 270, 60)]
    write(G, "metal_bolt", 14, 14, "\n".join([
        path(rounded_poly(hexp, 0.8), fill="#8797ab", stroke=OUT, sw=1.8),
        circle(7, 7, 3, fill="#5d6d82"),
        circle(6.3, 6.2, 1.6, fill="#b5c2d2"),
        line(4.6, 7.8, 9.2, 5.8, stroke=OUT, sw=1.1),
    ]))

    # star spark
    sp = star_pts((10, 10.5), 8.4, 3.8, 5, -90)
    write(G, "star_spark", 20, 20, "\n".join([
        path(rounded_poly(sp, 1), fill="#ffd23a", stroke=OUT, sw=1.8),
        path(rounded_poly(star_pts((9.6, 10), 4.2, 1.9, 5, -90), 0.5), fill="#fff2a0"),
    ]))


def main():
    write_particles()


if __name__ == "__main__":
    main()
