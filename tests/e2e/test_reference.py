"""The reference model the end-to-end tests compare the program with."""

import unittest

import reference as ref


class ReferenceModelTest(unittest.TestCase):
    """The end-to-end tests take their expected pictures from reference.py;
    these check that model, not the program, against worked examples."""

    def test_spans_of_radius_8(self):
        # r = 8: half-widths 0, 4, 5, 6, 7, 7, 8, 8, 8 from the top row to
        # the centre; at age 4.0 the terminator offsets are 0, 3, 3, 4, 5, 5,
        # 5, 5, 5: lit pixels cx+W .. cx+X-1 on the right, cx = 9.
        pic = ref.draw_moon(4.0, 8, 1, 2, 0, 18)
        for row, (half, w) in enumerate(zip((0, 4, 5, 6, 7, 7, 8, 8, 8),
                                            (0, 3, 3, 4, 5, 5, 5, 5, 5))):
            y = row + 1
            lit = [x for x in range(18) if pic[y][x] == ref.rgb(1)]
            dark = [x for x in range(18) if pic[y][x] == ref.rgb(2)]
            self.assertEqual(lit, list(range(9 + w, 9 + half)), f"row {y}")
            self.assertEqual(dark, list(range(9 - half, 9 + w)), f"row {y}")

    def test_waning_single_dark_pixels(self):
        # Age 20, r = 8: the top and bottom rows get one dark pixel at
        # column 8 (rows 1 and 17); age 28.5 lights nothing and the centre
        # row's dark span covers columns 0 .. 16.
        pic = ref.draw_moon(20.0, 8, 1, 2, 0, 18)
        for y in (1, 17):
            self.assertEqual([x for x in range(18) if pic[y][x] != (0, 0, 0)], [8])
        pic = ref.draw_moon(28.5, 8, 1, 2, 0, 18)
        self.assertFalse(any(p == ref.rgb(1) for row in pic for p in row))
        self.assertEqual([x for x in range(18) if pic[9][x] == ref.rgb(2)], list(range(17)))

    def test_layout_table(self):
        for height, size, place in ((16, (26, 22), (4, 2)), (32, (50, 38), (8, 2)),
                                    (48, (74, 57), (12, 3)), (80, (122, 91), (20, 5))):
            self.assertEqual(ref.window_size(height), size)
            self.assertEqual(ref.picture_place(height, size[0]), place)

    def test_panel_edges(self):
        # Default background 0x984E00: light edge rgb(159, 188, 216), dark
        # edge rgb(0, 29, 57); white gives a dark edge of 95, black a light
        # edge of 159.
        self.assertEqual(ref.light_edge(0x984E00), (159, 188, 216))
        self.assertEqual(ref.dark_edge(0x984E00), (0, 29, 57))
        self.assertEqual(ref.dark_edge(0xFFFFFF), (95, 95, 95))
        self.assertEqual(ref.light_edge(0), (159, 159, 159))


if __name__ == "__main__":
    unittest.main()
