"""Extents of DXF drawings as an independent reader computes them, over the
entity kinds the conversion library draws: LINE, ARC, CIRCLE, ELLIPSE,
LWPOLYLINE, POLYLINE, SPLINE, the outline of SOLID, and block references
(INSERT, with rows and columns). Entities of model space and of the active
paper space are measured, as the library draws the whole ENTITIES section.

One line per file named on the command line:
  "min_x min_y max_x max_y tolerance"  the extents, and how far the
                             library's may lie from them: it flattens arcs,
                             ellipses and polyline bulges in steps of at most
                             12 degrees (ten-degree steps, rounded to whole
                             segments, at least three a curve), so a curve's
                             extreme lies within r (1 - cos 6°) < 0.0055 r of
                             its flattened points, r the radius (the major
                             radius of an ellipse); splines are sampled four
                             times a knot span, taken as within 1% of the
                             spline's size; the output adds 0.001 of rounding;
  "none"                     nothing of those kinds is drawn;
  "skip"                     the drawing holds geometry the library draws
                             differently by design: an extrusion direction
                             other than +Z (the library reads X and Y only),
                             rays and construction lines (cut to the marking
                             field), polyface and mesh polylines (their
                             vertices are drawn as a polyline), closed or
                             unclamped splines (sampled over an extended
                             knot range);
  "error"                    the reader refuses the file.

With --readable first, one line per file instead: "readable" when the
reader reads it as it is (without its recover mode), else "unreadable".

Run with /usr/bin/python3, the interpreter that has Debian's python3-ezdxf.
"""
import math
import sys

import ezdxf
from ezdxf.math import BoundingBox, Vec3
from ezdxf.path import make_path

DRAWN = {"LINE", "ARC", "CIRCLE", "ELLIPSE", "LWPOLYLINE", "POLYLINE", "SPLINE", "SOLID"}
MAX_NESTING = 16
FLATTENING = 1e-5  # largest distance of the flattened curves from the true ones
CURVE_ERROR = 1 - math.cos(math.radians(6))
SPLINE_ERROR = 0.01
OUTPUT_ROUNDING = 0.001


class DrawnDifferently(Exception):
    pass


def extruded(entity):
    try:
        direction = entity.dxf.get("extrusion", None)
    except ezdxf.DXFAttributeError:
        return False
    return direction is not None and tuple(direction) != (0.0, 0.0, 1.0)


def clamped(spline):
    order = spline.dxf.degree + 1
    knots = list(spline.knots)
    if len(knots) < 2 * order:
        return False
    return len(set(knots[:order])) == 1 and len(set(knots[-order:])) == 1


def check(entity):
    kind = entity.dxftype()
    if kind in ("XLINE", "RAY") or extruded(entity):
        raise DrawnDifferently
    if kind == "POLYLINE" and (entity.is_poly_face_mesh or entity.is_polygon_mesh):
        raise DrawnDifferently
    if kind == "SPLINE" and (entity.closed or not clamped(entity)):
        raise DrawnDifferently


def bulge_radius(start, end, bulge):
    chord = math.dist(start[:2], end[:2])
    return chord / 2 / math.sin(2 * math.atan(abs(bulge))) if bulge and chord else 0.0


def flattening_error(entity, path):
    """How far the library's flattened entity may lie from the curve."""
    kind = entity.dxftype()
    if kind in ("ARC", "CIRCLE"):
        return CURVE_ERROR * abs(entity.dxf.radius)
    if kind == "ELLIPSE":
        return CURVE_ERROR * Vec3(entity.dxf.major_axis).magnitude
    if kind == "LWPOLYLINE":
        points = list(entity.get_points("xyb"))
        closing = [points[0]] if entity.closed and points else []
        pairs = zip(points, points[1:] + closing)
        return CURVE_ERROR * max((bulge_radius(a, b, a[2]) for a, b in pairs), default=0.0)
    if kind == "POLYLINE":
        vertices = [(v.dxf.location.x, v.dxf.location.y, v.dxf.bulge) for v in entity.vertices]
        closing = [vertices[0]] if entity.is_closed and vertices else []
        pairs = zip(vertices, vertices[1:] + closing)
        return CURVE_ERROR * max((bulge_radius(a, b, a[2]) for a, b in pairs), default=0.0)
    if kind == "SPLINE":
        box = BoundingBox(path.control_vertices())
        return SPLINE_ERROR * max(box.size.x, box.size.y) if box.has_data else 0.0
    return 0.0


def largest_scale(matrix):
    if matrix is None:
        return 1.0
    return max(matrix.transform_direction(Vec3(1, 0, 0)).magnitude,
               matrix.transform_direction(Vec3(0, 1, 0)).magnitude)


def degenerate(entity):
    """Whether the library draws nothing for the entity."""
    kind = entity.dxftype()
    if kind in ("ARC", "CIRCLE"):
        return entity.dxf.radius <= 0
    if kind == "ELLIPSE":
        return entity.dxf.ratio > 1 or Vec3(entity.dxf.major_axis).is_null
    return False


def drawn_paths(doc, entities, matrix=None, depth=0):
    """The drawn entities as paths with the error of their flattening, block
    references expanded; widths of polylines are not part of a path, as the
    library draws none."""
    for entity in entities:
        if entity.dxf.get("invisible", 0) == 1:
            continue
        check(entity)
        kind = entity.dxftype()
        if kind == "INSERT" and depth < MAX_NESTING:
            for copy in entity.multi_insert() if entity.mcount > 1 else [entity]:
                placed = copy.matrix44() if matrix is None else copy.matrix44() * matrix
                yield from drawn_paths(doc, doc.blocks[copy.dxf.name], placed, depth + 1)
        elif kind in DRAWN and not degenerate(entity):
            path = make_path(entity)
            error = flattening_error(entity, path) * largest_scale(matrix)
            yield (path if matrix is None else path.transform(matrix)), error


def extents(path):
    try:
        doc = ezdxf.readfile(path)
        entities = list(doc.modelspace()) + list(doc.layouts.active_layout())
        box = BoundingBox()
        tolerance = OUTPUT_ROUNDING
        for drawn, error in drawn_paths(doc, entities):
            box.extend(drawn.flattening(FLATTENING))
            tolerance = max(tolerance, OUTPUT_ROUNDING + error)
    except DrawnDifferently:
        return "skip"
    except Exception:
        return "error"
    if not box.has_data:
        return "none"
    return f"{box.extmin.x:.6f} {box.extmin.y:.6f} {box.extmax.x:.6f} {box.extmax.y:.6f} {tolerance:.6f}"


def readable(path):
    try:
        ezdxf.readfile(path)
    except Exception:
        return "unreadable"
    return "readable"


if __name__ == "__main__":
    if sys.argv[1:2] == ["--readable"]:
        for name in sys.argv[2:]:
            print(readable(name))
    else:
        for name in sys.argv[1:]:
            print(extents(name))
