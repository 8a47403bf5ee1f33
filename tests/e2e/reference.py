"""What the gadget window must look like, worked out from the rules the
program follows (layout table, raised panel, moon spans), independently of
the program's own code. Colours are 0x00BBGGRR integers; pictures are lists
of rows of (r, g, b)."""

import math


def rgb(color):
    return (color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF)


def light_edge(color):
    return tuple(v + (255 - v) * 160 // 256 for v in rgb(color))


def dark_edge(color):
    return tuple(v * 96 // 256 for v in rgb(color))


def window_size(moon_height):
    """Width and height with the age label hidden (DispMoonAge 0)."""
    p = moon_height + 2
    width = 2 * (p // 4) + moon_height + 2
    height = moon_height + 6
    if moon_height > 40:
        height += moon_height // 16
    return width, height


def picture_place(moon_height, window_width):
    p = moon_height + 2
    top = moon_height // 16 if moon_height >= 48 else 2
    return (window_width - p) // 2, top


def round_half_away(v):
    return math.trunc(v + 0.5) if v >= 0 else math.trunc(v - 0.5)


def draw_moon(age, r, lit, shadow, background, size):
    """The moon picture: size x size pixels of background, the disc drawn
    row by row in horizontal spans whose end point is not drawn."""
    pic = [[rgb(background)] * size for _ in range(size)]
    cx = cy = r + 1
    cos_theta = math.cos(math.pi * age * (2 / 29.53))

    def span(x0, x1, y, color):
        for x in range(x0, x1):
            if 0 <= x < size and 0 <= y < size:
                pic[y][x] = rgb(color)

    for i in range(-r, 1):
        a = math.acos(i / r)
        big_x = round_half_away(r * math.sin(a))
        w = round_half_away(cos_theta * r * math.sin(a))
        rows = (cy + i, cy - i)  # the centre row is drawn twice
        if 1 < age < 15:
            for y in rows:
                span(cx + w, cx + big_x, y, lit)
            for y in rows:
                span(cx - big_x, cx + w, y, shadow)
        elif 15 <= age < 29:
            for y in rows:
                span(cx - big_x, cx - w, y, lit)
            for y in rows:
                span(cx - w - 1, cx + big_x, y, shadow)
        else:
            for y in rows:
                span(cx - big_x, cx + big_x, y, shadow)
    return pic


def gadget_window(moon_height, form_color, age, lit, shadow):
    """Every pixel of the window with the label hidden: raised edge, filled
    inside, the moon picture over it."""
    width, height = window_size(moon_height)
    fill, light, dark = rgb(form_color), light_edge(form_color), dark_edge(form_color)
    img = [[fill] * width for _ in range(height)]
    for x in range(width - 1):
        img[0][x] = light
    for y in range(height - 1):
        img[y][0] = light
    for y in range(height):
        img[y][width - 1] = dark
    for x in range(width):
        img[height - 1][x] = dark
    p = moon_height + 2
    left, top = picture_place(moon_height, width)
    pic = draw_moon(age, moon_height // 2, lit, shadow, form_color, p)
    for y in range(p):
        img[top + y][left:left + p] = pic[y]
    return img
