/* Preloaded into a program by the start-up benchmark, this library stamps the moment the
 * program's first frame reaches the X server: its first PutImage, plain or through shared
 * memory, is flushed to the server at once, and then the monotonic clock's reading in
 * nanoseconds is written, as decimal text, to the file descriptor that QUILLMERE_FIRST_FRAME_FD
 * names. Qt's xcb platform draws every window through one of the two requests. */
#define _GNU_SOURCE
#include <xcb/xcb.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int stamped;

/* The real request, from the library that has it: Qt opens its platform plugin, and with it the
 * shared memory extension's library, in a scope of its own, which RTLD_NEXT does not search. */
static void* real(const char* library, const char* name)
{
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == NULL)
        handle = dlopen(library, RTLD_LAZY);
    void* function = handle ? dlsym(handle, name) : NULL;
    if (function == NULL)
        abort();
    return function;
}

static void stamp(xcb_connection_t* connection)
{
    if (stamped)
        return;
    stamped = 1;
    xcb_flush(connection);
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* fd = getenv("QUILLMERE_FIRST_FRAME_FD");
    if (fd == NULL)
        return;
    char text[32];
    const int length = snprintf(text, sizeof text, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    if (write(atoi(fd), text, (size_t)length) != length)
        return;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                uint16_t width, uint16_t height, int16_t dst_x, int16_t dst_y, uint8_t left_pad,
                                uint8_t depth, uint32_t data_len, const uint8_t* data)
{
    typedef xcb_void_cookie_t (*put_image)(xcb_connection_t*, uint8_t, xcb_drawable_t, xcb_gcontext_t, uint16_t,
                                           uint16_t, int16_t, int16_t, uint8_t, uint8_t, uint32_t, const uint8_t*);
    static put_image request;
    if (request == NULL)
        request = (put_image)real("libxcb.so.1", "xcb_put_image");
    const xcb_void_cookie_t cookie = request(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth,
                                          data_len, data);
    stamp(c);
    return cookie;
}

/* Declared here with the types spelt out: the shared memory extension's header comes with a
 * development package that nothing else needs. */
xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t total_width, uint16_t total_height, uint16_t src_x, uint16_t src_y,
                                    uint16_t src_width, uint16_t src_height, int16_t dst_x, int16_t dst_y,
                                    uint8_t depth, uint8_t format, uint8_t send_event, uint32_t shmseg,
                                    uint32_t offset)
{
    typedef xcb_void_cookie_t (*shm_put_image)(xcb_connection_t*, xcb_drawable_t, xcb_gcontext_t, uint16_t,
                                               uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, int16_t,
                                               int16_t, uint8_t, uint8_t, uint8_t, uint32_t, uint32_t);
    static shm_put_image request;
    if (request == NULL)
        request = (shm_put_image)real("libxcb-shm.so.0", "xcb_shm_put_image");
    const xcb_void_cookie_t cookie = request(c, drawable, gc, total_width, total_height, src_x, src_y, src_width,
                                          src_height, dst_x, dst_y, depth, format, send_event, shmseg, offset);
    stamp(c);
    return cookie;
}
