/* A tiny DNS server for scripts/test-device: answers every A query with
 * 127.0.0.1 and every other query with no records, on a loopback address given
 * on the command line (port 53). It writes one line per query to standard
 * output and stops by itself after the given number of seconds.
 *
 * Usage: test-dns-responder ADDRESS SECONDS
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s ADDRESS SECONDS\n", argv[0]);
    return 2;
  }
  struct sockaddr_in address;
  memset(&address, 0, sizeof address);
  address.sin_family = AF_INET;
  address.sin_port = htons(53);
  if (inet_pton(AF_INET, argv[1], &address.sin_addr) != 1 || (ntohl(address.sin_addr.s_addr) >> 24) != 127) {
    fprintf(stderr, "%s: not a loopback address: %s\n", argv[0], argv[1]);
    return 2;
  }
  int fd = socket(AF_INET, SOCK_DGRAM, 0);
  if (fd < 0 || bind(fd, (struct sockaddr*)&address, sizeof address) != 0) {
    perror("bind");
    return 1;
  }
  alarm((unsigned)atoi(argv[2]));
  printf("listening\n");
  fflush(stdout);
  for (;;) {
    unsigned char packet[512];
    struct sockaddr_in peer;
    socklen_t peer_length = sizeof peer;
    ssize_t length = recvfrom(fd, packet, sizeof packet - 16, 0, (struct sockaddr*)&peer, &peer_length);
    if (length < 12) continue;
    /* The question: a sequence of labels ended by a zero byte, then type and class. */
    size_t at = 12;
    while (at < (size_t)length && packet[at] != 0) at += packet[at] + 1u;
    if (at + 5 > (size_t)length) continue;
    unsigned type = (unsigned)packet[at + 1] << 8 | packet[at + 2];
    size_t end = at + 5;
    int answer = type == 1;
    packet[2] = 0x81; /* response, recursion desired */
    packet[3] = 0x80; /* recursion available, no error */
    packet[4] = 0, packet[5] = 1;
    packet[6] = 0, packet[7] = (unsigned char)answer;
    memset(packet + 8, 0, 4);
    if (answer) {
      static const unsigned char record[] = {0xc0, 0x0c, 0, 1, 0, 1, 0, 0, 0, 60, 0, 4, 127, 0, 0, 1};
      memcpy(packet + end, record, sizeof record);
      end += sizeof record;
    }
    sendto(fd, packet, end, 0, (struct sockaddr*)&peer, peer_length);
    printf("query type %u\n", type);
    fflush(stdout);
  }
}
