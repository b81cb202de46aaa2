// The tests serve the built page through the same host as scripts/web, headers and encodings
// included.
export {servePage} from '../../scripts/page-server.mjs';
