#pragma once
// Keeps a window out of task bars and pagers (set before it is mapped; the
// toolkit keeps state atoms it does not manage itself).

typedef struct _XDisplay Display;

void SetSkipTaskbar(Display* display, unsigned long window);
