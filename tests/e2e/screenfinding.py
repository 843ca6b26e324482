"""Finding on a grabbed window what a user finds by eye: the patch of one colour."""

from polling import check


def patch_of_colour(image, colour, area):
    """The bounding box (left, top, right, bottom) of the pixels of exactly that colour inside
    area (left, top, right, bottom, right and bottom excluded), or None where there are none."""
    left, top, right, bottom = area
    xs, ys = [], []
    for y in range(top, min(bottom, image.height)):
        for x in range(left, min(right, image.width)):
            if image.pixel(x, y) == colour:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


def centre_of(box):
    left, top, right, bottom = box
    return (left + right) // 2, (top + bottom) // 2


def single_swatch(image, colour, area, largest=(14, 14)):
    """The one swatch of that colour in the area: a patch no larger than a grid cell."""
    box = patch_of_colour(image, colour, area)
    check(box is not None, f"no swatch of colour {colour} in the view")
    width, height = box[2] - box[0], box[3] - box[1]
    check(width <= largest[0] and height <= largest[1],
          f"the colour {colour} covers {width} x {height} pixels: more than one swatch")
    return box
